# SPDX-FileCopyrightText: 2026 The Kickora project
# SPDX-License-Identifier: GPL-3.0-or-later
#
# KICKORA_FUZZ adds the libFuzzer builds of the fuzz targets and their timed
# runs to the tests (fuzz/). libFuzzer comes with Clang; the fuzzers run under
# both sanitizers, so it brings KICKORA_SANITIZE with it.
option(KICKORA_FUZZ "Build the libFuzzer targets and fuzz them in the tests (Clang)" OFF)
if(KICKORA_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "KICKORA_FUZZ needs Clang (libFuzzer); configure with CMAKE_CXX_COMPILER=clang++")
    endif()
    set(KICKORA_SANITIZE ON CACHE BOOL "" FORCE)
endif()

# KICKORA_SANITIZE builds everything (the program, its libraries and every
# test) with AddressSanitizer and UndefinedBehaviorSanitizer. Any report ends
# the process with an error, so it fails the test that ran into it.
option(KICKORA_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(KICKORA_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
