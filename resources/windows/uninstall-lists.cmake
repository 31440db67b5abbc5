# SPDX-FileCopyrightText: 2026 The Kickora project
# SPDX-License-Identifier: GPL-3.0-or-later
#
# CPack runs this (CPACK_PRE_BUILD_SCRIPTS) before it makes the installer:
# the uninstaller's lists of the files it deletes and the folders it removes
# (CPACK_KICKORA_UNINSTALL_FILES and _FOLDERS, for NSIS.template.in), in the
# order of their names. CPack's own lists (CPACK_NSIS_DELETE_FILES) follow
# the order in which the file system lists a folder, which differs from one
# machine to another, and the installer's bytes with it.
if(NOT CPACK_GENERATOR STREQUAL "NSIS")
    return()
endif()
file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE "${CPACK_TEMPORARY_DIRECTORY}"
    "${CPACK_TEMPORARY_DIRECTORY}/*")
list(SORT entries)
set(CPACK_KICKORA_UNINSTALL_FILES "")
set(CPACK_KICKORA_UNINSTALL_FOLDERS "")
foreach(entry IN LISTS entries)
    string(REPLACE "/" "\\" path "${entry}")
    if(IS_DIRECTORY "${CPACK_TEMPORARY_DIRECTORY}/${entry}")
        # A folder's subfolders come after it by name, and go before it.
        string(PREPEND CPACK_KICKORA_UNINSTALL_FOLDERS "  RMDir \"$INSTDIR\\${path}\"\n")
    else()
        string(APPEND CPACK_KICKORA_UNINSTALL_FILES "  Delete \"$INSTDIR\\${path}\"\n")
    endif()
endforeach()
