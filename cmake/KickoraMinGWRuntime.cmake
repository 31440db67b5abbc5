# SPDX-FileCopyrightText: 2026 The Kickora project
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The DLLs of the MinGW-w64 runtime that every program built by MinGW's GCC,
# Qt's DLLs included, loads from beside itself: GCC's C++ and support
# libraries and the POSIX threads library. Empty for other compilers.
function(kickora_mingw_runtime_dlls out)
    set(dlls "")
    if(MINGW)
        foreach(name libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
            execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -print-file-name=${name}
                OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
            if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
                message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not know where ${name} is")
            endif()
            get_filename_component(path "${path}" REALPATH)
            list(APPEND dlls "${path}")
        endforeach()
    endif()
    set(${out} "${dlls}" PARENT_SCOPE)
endfunction()
