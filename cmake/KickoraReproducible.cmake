# SPDX-FileCopyrightText: 2026 The Kickora project
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A release (scripts/release.sh) is the same bit for bit wherever and
# whenever it is built. Its dates come from SOURCE_DATE_EPOCH, the commit's
# time, which rcc (the embedded icons' dates), GNU ld and strip (the header
# dates of the Windows files) and CPack (the archives' dates) read by
# themselves. A Release build names no folder of the machine it was built on
# either: the source and build folders are left out of every path the
# compiler writes, so that a file name the code or its debugging information
# holds reads the same in every clone.
# GCC tries the map given last first: the build folder may lie inside the
# source folder.
add_compile_options(
    "$<$<CONFIG:Release>:-ffile-prefix-map=${CMAKE_SOURCE_DIR}/=>"
    "$<$<CONFIG:Release>:-ffile-prefix-map=${CMAKE_BINARY_DIR}/=>")

# Sets, for the CPack configuration of the directory it is called in, the
# scripts that make a package the same wherever it is made: the date comes
# from the commit (package-date.cmake), and the files to be packaged get it
# and fixed folder modes (package-staging.cmake). Further scripts to run
# before and after CPack makes its packages may be named.
#   kickora_reproducible_packages([PRE_BUILD script...] [POST_BUILD script...])
macro(kickora_reproducible_packages)
    cmake_parse_arguments(kickora_packages "" "" "PRE_BUILD;POST_BUILD" ${ARGN})
    set(CPACK_PROJECT_CONFIG_FILE "${PROJECT_SOURCE_DIR}/cmake/package-date.cmake")
    set(CPACK_PRE_BUILD_SCRIPTS "${PROJECT_SOURCE_DIR}/cmake/package-staging.cmake" ${kickora_packages_PRE_BUILD})
    set(CPACK_POST_BUILD_SCRIPTS ${kickora_packages_POST_BUILD})
    # Where the commit's date is read when SOURCE_DATE_EPOCH is not set.
    set(CPACK_KICKORA_SOURCE_DIR "${PROJECT_SOURCE_DIR}")
endmacro()
