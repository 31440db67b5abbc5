# SPDX-FileCopyrightText: 2026 The Kickora project
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Makes what Windows users download, kickora-<version>-win64.zip and the
# installer kickora-<version>-win64.exe, into the build directory, and checks
# the zip (check_windows_zip.cmake) and that the installer was made without a
# licence page.
#   cmake -DCPACK_COMMAND=... -DCPACK_CONFIG=.../CPackConfig.cmake -DOUTPUT_DIR=... -DVERSION=...
#         -DQT_TRANSLATIONS_DIR=... -DLICENSE=.../LICENSE -DNOTICES=.../THIRD-PARTY-NOTICES.txt
#         -P make_windows_packages.cmake

set(name kickora-${VERSION}-win64)
file(REMOVE "${OUTPUT_DIR}/${name}.zip" "${OUTPUT_DIR}/${name}.exe")
execute_process(
    COMMAND "${CPACK_COMMAND}" --config "${CPACK_CONFIG}" -B "${OUTPUT_DIR}"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
message("${output}")
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cpack failed")
endif()
foreach(package ${name}.zip ${name}.exe)
    if(NOT EXISTS "${OUTPUT_DIR}/${package}")
        message(FATAL_ERROR "cpack made no ${package}")
    endif()
endforeach()

set(ZIP "${OUTPUT_DIR}/${name}.zip")
set(WORK_DIR "${OUTPUT_DIR}/windows_packages")
include("${CMAKE_CURRENT_LIST_DIR}/check_windows_zip.cmake")

# The script the installer was made from shows no licence page, and nothing
# of CPack's placeholder text.
file(READ "${OUTPUT_DIR}/_CPack_Packages/win64/NSIS/project.nsi" script)
foreach(text MUI_PAGE_LICENSE "No license provided" "created using CPack")
    string(FIND "${script}" "${text}" at)
    if(NOT at EQUAL -1)
        message(FATAL_ERROR "The installer's script holds \"${text}\"")
    endif()
endforeach()
