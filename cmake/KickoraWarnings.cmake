# SPDX-FileCopyrightText: 2026 The Kickora project
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Warnings for the project's own targets (never for third-party code: Qt's and
# GoogleTest's headers come in as system headers and stay quiet).
option(KICKORA_WERROR "Treat warnings in the project's own code as errors" OFF)

function(kickora_set_warnings target)
    # -Wsign-conversion is left out: Qt's int sizes and indices meet the
    # standard library's size_t at every container boundary, and the casts it
    # would demand there say nothing a reader needs.
    target_compile_options(${target} PRIVATE
        -Wall -Wextra -Wpedantic -Wconversion -Wshadow -Wnon-virtual-dtor
        -Wold-style-cast -Woverloaded-virtual -Wcast-qual -Wnull-dereference
        -Wimplicit-fallthrough -Wno-sign-conversion
        $<$<BOOL:${KICKORA_WERROR}>:-Werror>)
endfunction()
