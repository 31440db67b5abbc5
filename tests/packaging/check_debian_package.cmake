# SPDX-FileCopyrightText: 2026 The Kickora project
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Makes the Debian package from the finished build, or takes the one
# PACKAGE names (a release's), then checks the files it installs, that it is
# for the machine its program runs on (arm64 from the cross build), the
# packages it depends on, and that Debian's own check, lintian, finds neither
# an error nor a warning in it.
#   cmake -DCPACK_COMMAND=... -DCPACK_CONFIG=.../CPackConfig.cmake -DWORK_DIR=... [-DLINTIAN=...] -P check_debian_package.cmake
#   cmake -DPACKAGE=kickora_1.0.0_amd64.deb -DWORK_DIR=... [-DLINTIAN=...] -P check_debian_package.cmake

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
if(PACKAGE)
    set(package "${PACKAGE}")
else()
    execute_process(
        COMMAND "${CPACK_COMMAND}" --config "${CPACK_CONFIG}" -G DEB -B "${WORK_DIR}"
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "cpack failed:\n${output}")
    endif()
    file(GLOB package "${WORK_DIR}/*.deb")
    list(LENGTH package count)
    if(NOT count EQUAL 1)
        message(FATAL_ERROR "Expected one .deb in ${WORK_DIR}, found: ${package}")
    endif()
endif()

execute_process(COMMAND dpkg-deb --contents "${package}"
    RESULT_VARIABLE result OUTPUT_VARIABLE contents ERROR_VARIABLE contents)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "dpkg-deb --contents failed:\n${contents}")
endif()
message("${contents}")

set(expected_files
    ./usr/bin/kickora
    ./usr/share/doc/kickora/copyright
    ./usr/share/doc/kickora/changelog.gz
    ./usr/share/man/man1/kickora.1.gz
    ./usr/share/applications/org.kickora.Kickora.desktop
    ./usr/share/metainfo/org.kickora.Kickora.metainfo.xml
    ./usr/share/icons/hicolor/scalable/apps/org.kickora.Kickora.svg)
foreach(size 128 96 72 64 48 32)
    list(APPEND expected_files ./usr/share/icons/hicolor/${size}x${size}/apps/org.kickora.Kickora.png)
endforeach()

set(missing "")
foreach(path IN LISTS expected_files)
    string(FIND "${contents}" " ${path}\n" at)
    if(at EQUAL -1)
        list(APPEND missing "${path}")
    endif()
endforeach()
if(missing)
    list(JOIN missing "\n  " missing)
    message(FATAL_ERROR "The package lacks:\n  ${missing}")
endif()

# The ELF header names the program's machine in the two bytes at offset 18,
# little-endian: 3e00 is x86-64, b700 AArch64.
execute_process(COMMAND dpkg-deb --extract "${package}" "${WORK_DIR}/contents" COMMAND_ERROR_IS_FATAL ANY)
file(READ "${WORK_DIR}/contents/usr/bin/kickora" header LIMIT 20 HEX)
string(SUBSTRING "${header}" 36 4 machine)
set(architecture_of_3e00 amd64)
set(architecture_of_b700 arm64)
set(expected "${architecture_of_${machine}}")
if(NOT header MATCHES "^7f454c46" OR NOT expected)
    message(FATAL_ERROR "The packaged program is no x86-64 or AArch64 ELF program (header ${header})")
endif()
execute_process(COMMAND dpkg-deb --field "${package}" Architecture
    OUTPUT_VARIABLE architecture OUTPUT_STRIP_TRAILING_WHITESPACE)
message("Architecture: ${architecture}")
if(NOT architecture STREQUAL expected)
    message(FATAL_ERROR "The package is for ${architecture}, its program for ${expected}")
endif()

execute_process(COMMAND dpkg-deb --field "${package}" Depends
    OUTPUT_VARIABLE depends OUTPUT_STRIP_TRAILING_WHITESPACE)
message("Depends: ${depends}")
# The widgets library comes from the program's links; the platform plugins
# and Qt's translations are loaded at run time and must be declared by hand.
foreach(dependency libqt6widgets6 libqt6gui6 qt6-qpa-plugins qt6-translations-l10n)
    if(NOT depends MATCHES "(^|, )${dependency}( |,|$)")
        message(FATAL_ERROR "The package does not depend on ${dependency}")
    endif()
endforeach()

# Its informational tags are shown, not failed on.
if(NOT LINTIAN)
    set(LINTIAN lintian)
endif()
execute_process(COMMAND "${LINTIAN}" --fail-on error,warning --display-info "${package}"
    RESULT_VARIABLE result OUTPUT_VARIABLE findings ERROR_VARIABLE findings)
message("lintian:\n${findings}")
if(NOT result EQUAL 0)
    message(FATAL_ERROR "lintian failed (${result}) on ${package}:\n${findings}")
endif()
