# SPDX-FileCopyrightText: 2026 The Kickora project
# SPDX-License-Identifier: GPL-3.0-or-later
#
# CPack runs this (CPACK_POST_BUILD_SCRIPTS) on the zip it made and writes it
# again with sorted_zip.py: CPack adds the files in the order in which the
# file system lists a folder, which differs from one machine to another, and
# writes the members' dates in the local time, and their owner as the user,
# of whoever runs it.
if(NOT CPACK_GENERATOR STREQUAL "ZIP")
    return()
endif()
foreach(zip IN LISTS CPACK_PACKAGE_FILES)
    execute_process(
        COMMAND "${CPACK_KICKORA_PYTHON}" "${CMAKE_CURRENT_LIST_DIR}/sorted_zip.py" "${zip}" "$ENV{SOURCE_DATE_EPOCH}"
        COMMAND_ERROR_IS_FATAL ANY)
endforeach()
