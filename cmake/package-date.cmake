# SPDX-FileCopyrightText: 2026 The Kickora project
# SPDX-License-Identifier: GPL-3.0-or-later
#
# CPack reads this (CPACK_PROJECT_CONFIG_FILE) before it installs the files
# of a package: every date in the package is SOURCE_DATE_EPOCH. A release sets
# it to the commit's time; otherwise it is taken here from the commit the
# sources are at (or is now, outside git), and set for the rest of the CPack
# run: for strip, which dates the Windows files' headers with it as it
# installs them, and for the generators, which date the archives' members.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    execute_process(COMMAND git -C "${CPACK_KICKORA_SOURCE_DIR}" log -1 --format=%ct
        OUTPUT_VARIABLE date OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed ERROR_QUIET)
    if(failed OR NOT date MATCHES "^[0-9]+$")
        string(TIMESTAMP date "%s" UTC)
    endif()
    set(ENV{SOURCE_DATE_EPOCH} "${date}")
endif()
