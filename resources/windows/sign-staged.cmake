# SPDX-FileCopyrightText: 2027 The Kickora project
# SPDX-License-Identifier: GPL-3.0-or-later
#
# CPack runs this (CPACK_PRE_BUILD_SCRIPTS) on the files it is about to put
# into the zip or the installer: kickora.exe is signed there, after strip has
# passed over it and before the files are dated (cmake/authenticode.cmake).
file(GLOB_RECURSE programs "${CPACK_TEMPORARY_DIRECTORY}/kickora.exe")
foreach(program IN LISTS programs)
    execute_process(COMMAND "${CMAKE_COMMAND}" "-DFILE=${program}" "-DNAME=${CPACK_PACKAGE_FILE_NAME}-kickora.exe"
            "-DURL=${CPACK_NSIS_URL_INFO_ABOUT}" -P "${CPACK_KICKORA_AUTHENTICODE}"
        COMMAND_ERROR_IS_FATAL ANY)
endforeach()
