# SPDX-FileCopyrightText: 2026 The Kickora project
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Running the Windows programs of a cross build under Wine: the tests, and
# GoogleTest listing its cases. Every program starts through run-under-wine
# (CMAKE_CROSSCOMPILING_EMULATOR), which finds Qt's and MinGW's DLLs and
# prints a Qt Test log that went to a file. Wine's prefixes are named after
# WINEPREFIX when set (scripts/test-windows.sh makes new ones for each run),
# else after one in the build directory.
include(KickoraMinGWRuntime)

find_program(KICKORA_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH
    DOC "Wine's loader for 64-bit Windows programs")
if(NOT KICKORA_WINE)
    message(FATAL_ERROR "Wine (Debian: wine64) runs this build's tests and is missing; "
        "configure with -DBUILD_TESTING=OFF to build the program alone")
endif()
get_filename_component(wine_dir "${KICKORA_WINE}" DIRECTORY)
find_program(KICKORA_WINESERVER NAMES wineserver PATHS /usr/lib/wine "${wine_dir}" NO_CMAKE_FIND_ROOT_PATH
    REQUIRED DOC "Wine's server, kept up for each prefix while the tests run")

# Wine's own fonts (Debian's fonts-wine installs them here), for the window
# tests that run a second time in a prefix that has them (run-under-wine).
# scripts/test-windows.sh names its own unpacked copy of the package instead.
set(KICKORA_WINE_FONTS /usr/share/wine/fonts CACHE PATH "Wine's own fonts (Debian: fonts-wine)")

set(KICKORA_WINE_RUNNER "${CMAKE_BINARY_DIR}/run-under-wine")
set(CMAKE_CROSSCOMPILING_EMULATOR "${KICKORA_WINE_RUNNER}")

# Wine reads the DLL path in its own form: the host's / is drive Z:.
function(kickora_wine_path out)
    set(paths "")
    foreach(dir IN LISTS ARGN)
        string(REPLACE "/" "\\" dir "Z:${dir}")
        list(APPEND paths "${dir}")
    endforeach()
    list(REMOVE_DUPLICATES paths)
    list(JOIN paths ";" paths)
    set(${out} "${paths}" PARENT_SCOPE)
endfunction()

# Wine gives the Windows user the host's locale, and can only where the host
# has that locale. Some tests run under the Russian one; where the host lacks
# it, it is compiled for this build (from Debian's package locales).
function(kickora_wine_locale_path out)
    set(${out} "" PARENT_SCOPE)
    execute_process(COMMAND locale -a OUTPUT_VARIABLE installed ERROR_QUIET)
    if(installed MATCHES "(^|\n)ru_RU\\.(utf8|UTF-8)(\n|$)")
        return()
    endif()
    set(dir "${CMAKE_BINARY_DIR}/locale")
    if(NOT EXISTS "${dir}/ru_RU.UTF-8")
        file(MAKE_DIRECTORY "${dir}")
        execute_process(COMMAND localedef -i ru_RU -f UTF-8 "${dir}/ru_RU.UTF-8"
            RESULT_VARIABLE failed OUTPUT_QUIET ERROR_VARIABLE error)
        if(failed OR NOT EXISTS "${dir}/ru_RU.UTF-8")
            message(WARNING "No Russian locale for Wine (Debian: locales): ${error}")
            return()
        endif()
    endif()
    set(${out} "${dir}" PARENT_SCOPE)
endfunction()

# Qt's DLLs are known once Qt is found, so the runner is written at the end.
function(kickora_write_wine_runner)
    set(dirs "")
    if(TARGET Qt6::Core)
        get_target_property(core Qt6::Core LOCATION)
        get_filename_component(dir "${core}" DIRECTORY)
        list(APPEND dirs "${dir}")
    endif()
    kickora_mingw_runtime_dlls(runtime)
    foreach(dll IN LISTS runtime)
        get_filename_component(dir "${dll}" DIRECTORY)
        list(APPEND dirs "${dir}")
    endforeach()
    kickora_wine_path(KICKORA_WINE_DLL_PATH ${dirs})
    set(KICKORA_WINE_BUILD_PREFIX "${CMAKE_BINARY_DIR}/wine-prefix")
    kickora_wine_locale_path(KICKORA_WINE_LOCALE_PATH)
    configure_file("${PROJECT_SOURCE_DIR}/cmake/run-under-wine.in" "${KICKORA_WINE_RUNNER}"
        @ONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endfunction()
cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL kickora_write_wine_runner)
