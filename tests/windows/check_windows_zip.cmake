# SPDX-FileCopyrightText: 2026 The Kickora project
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Checks the zip Windows users download, kickora-<version>-win64.zip: that
# it holds a folder with the program and what it loads, Qt's translations
# among them, Kickora's licence and the notices of the third-party software,
# and nothing else; that the licence and the notices are the repository's,
# byte for byte; and that the notices name every file but the program. Run
# by make_windows_packages.cmake on the build's zip, and on a release's.
#   cmake -DZIP=... -DVERSION=... -DQT_TRANSLATIONS_DIR=... -DLICENSE=.../LICENSE
#         -DNOTICES=.../THIRD-PARTY-NOTICES.txt -DWORK_DIR=... -P check_windows_zip.cmake

foreach(setting ZIP VERSION QT_TRANSLATIONS_DIR LICENSE NOTICES WORK_DIR)
    if("${${setting}}" STREQUAL "")
        message(FATAL_ERROR "check_windows_zip.cmake needs -D${setting}=...")
    endif()
endforeach()

set(name kickora-${VERSION}-win64)
execute_process(COMMAND "${CMAKE_COMMAND}" -E tar tf "${ZIP}"
    RESULT_VARIABLE result OUTPUT_VARIABLE listing ERROR_VARIABLE listing)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "The zip cannot be read:\n${listing}")
endif()
message("${name}.zip:\n${listing}")
string(REGEX REPLACE "\n$" "" listing "${listing}")
string(REPLACE "\n" ";" entries "${listing}")
list(FILTER entries EXCLUDE REGEX "/$")
list(SORT entries)
set(carried
    Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll platforms/qwindows.dll styles/qwindowsvistastyle.dll
    libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll)
set(expected kickora.exe LICENSE THIRD-PARTY-NOTICES.txt ${carried})
# Every translation Qt has of its own texts, Russian and English among them.
file(GLOB translations RELATIVE "${QT_TRANSLATIONS_DIR}" "${QT_TRANSLATIONS_DIR}/qtbase_*.qm")
foreach(language ru en)
    list(FIND translations qtbase_${language}.qm at)
    if(at EQUAL -1)
        message(FATAL_ERROR "Qt has no translation qtbase_${language}.qm in ${QT_TRANSLATIONS_DIR}")
    endif()
endforeach()
list(TRANSFORM translations PREPEND translations/)
list(APPEND expected ${translations})
list(TRANSFORM expected PREPEND "${name}/")
list(SORT expected)
if(NOT entries STREQUAL expected)
    list(JOIN entries "\n  " entries)
    list(JOIN expected "\n  " expected)
    message(FATAL_ERROR "The zip holds:\n  ${entries}\ninstead of:\n  ${expected}")
endif()

# The licence and the notices are the repository's files as they are.
file(REMOVE_RECURSE "${WORK_DIR}")
file(ARCHIVE_EXTRACT INPUT "${ZIP}" DESTINATION "${WORK_DIR}"
    PATTERNS ${name}/LICENSE ${name}/THIRD-PARTY-NOTICES.txt)
function(require_as_in_repository file source)
    file(SHA256 "${WORK_DIR}/${name}/${file}" zipped)
    file(SHA256 "${source}" repository)
    if(NOT zipped STREQUAL repository)
        message(FATAL_ERROR "The zip's ${file} is not ${source}")
    endif()
endfunction()
require_as_in_repository(LICENSE "${LICENSE}")
require_as_in_repository(THIRD-PARTY-NOTICES.txt "${NOTICES}")

# The notices name each file of others they cover as a Windows user sees its
# name.
file(READ "${WORK_DIR}/${name}/THIRD-PARTY-NOTICES.txt" notices)
list(APPEND carried translations/qtbase_*.qm)
foreach(file IN LISTS carried)
    string(REPLACE "/" "\\" shown "${file}")
    string(FIND "${notices}" "${shown}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "THIRD-PARTY-NOTICES.txt does not name ${shown}")
    endif()
endforeach()
foreach(text "GNU LESSER GENERAL PUBLIC LICENSE" "GNU GENERAL PUBLIC LICENSE" "GCC RUNTIME LIBRARY EXCEPTION"
        "qtbase-everywhere-src-6.4.2.tar.xz")
    string(FIND "${notices}" "${text}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "THIRD-PARTY-NOTICES.txt lacks \"${text}\"")
    endif()
endforeach()
