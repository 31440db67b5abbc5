# SPDX-FileCopyrightText: 2027 The Kickora project
# SPDX-License-Identifier: GPL-3.0-or-later
#
# CPack runs this (CPACK_POST_BUILD_SCRIPTS) on the packages it made: a
# signed release's installer is signed last, its uninstaller and kickora.exe
# inside it having been signed as it was made (cmake/authenticode.cmake).
if(NOT CPACK_GENERATOR STREQUAL "NSIS")
    return()
endif()
foreach(installer IN LISTS CPACK_PACKAGE_FILES)
    get_filename_component(name "${installer}" NAME)
    execute_process(COMMAND "${CMAKE_COMMAND}" "-DFILE=${installer}" "-DNAME=${name}"
            "-DURL=${CPACK_NSIS_URL_INFO_ABOUT}" -P "${CPACK_KICKORA_AUTHENTICODE}"
        COMMAND_ERROR_IS_FATAL ANY)
endforeach()
