# Makes what Windows users download, kickora-<version>-win64.zip and the
# installer kickora-<version>-win64.exe, into the build directory, and checks
# that the zip holds a folder with the program and what it loads, Qt's
# translations among them, and nothing else.
#   cmake -DCPACK_COMMAND=... -DCPACK_CONFIG=.../CPackConfig.cmake -DOUTPUT_DIR=... -DVERSION=...
#         -DQT_TRANSLATIONS_DIR=... -P make_windows_packages.cmake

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

execute_process(COMMAND "${CMAKE_COMMAND}" -E tar tf "${OUTPUT_DIR}/${name}.zip"
    RESULT_VARIABLE result OUTPUT_VARIABLE listing ERROR_VARIABLE listing)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "The zip cannot be read:\n${listing}")
endif()
message("${name}.zip:\n${listing}")
string(REGEX REPLACE "\n$" "" listing "${listing}")
string(REPLACE "\n" ";" entries "${listing}")
list(FILTER entries EXCLUDE REGEX "/$")
list(SORT entries)
set(expected
    kickora.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll platforms/qwindows.dll styles/qwindowsvistastyle.dll
    libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll)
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
