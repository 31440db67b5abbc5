# SPDX-FileCopyrightText: 2027 The Kickora project
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Run at installation (resources/portable/CMakeLists.txt sets the program's,
# the plugin's, the translation's and the font's paths before it): puts into
# lib/ every library the program and the platform plugin need, but what
# every desktop Linux has, and writes THIRD-PARTY-NOTICES.txt and licenses/
# from the Debian packages everything of others' comes from.
set(prefix "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")

file(GET_RUNTIME_DEPENDENCIES
    EXECUTABLES "${KICKORA_PROGRAM}"
    MODULES ${KICKORA_PLUGINS}
    RESOLVED_DEPENDENCIES_VAR libraries
    UNRESOLVED_DEPENDENCIES_VAR missing
    PRE_EXCLUDE_REGEXES
        # The C library and the C++ runtime
        "^ld-linux" "^libc\\.so" "^libm\\.so" "^libdl\\.so" "^libpthread\\.so" "^librt\\.so" "^libresolv\\.so"
        "^libstdc\\+\\+\\.so" "^libgcc_s\\.so"
        # X11 and xcb
        "^libX11" "^libXau\\.so" "^libXdmcp\\.so" "^libXext\\.so" "^libXrender\\.so" "^libxcb\\.so"
        # OpenGL
        "^libGL" "^libEGL\\.so" "^libOpenGL\\.so"
        # fontconfig and freetype, and what they are built with
        "^libfontconfig\\.so" "^libfreetype\\.so" "^libexpat\\.so" "^libpng16\\.so" "^libbrotli" "^libbz2\\.so"
        "^libz\\.so"
        # D-Bus, and what it is built with
        "^libdbus-1\\.so" "^libsystemd\\.so" "^libcap\\.so" "^libgcrypt\\.so" "^libgpg-error\\.so" "^liblzma\\.so"
        "^liblz4\\.so" "^libzstd\\.so")
if(missing)
    message(FATAL_ERROR "Libraries not found: ${missing}")
endif()

# The packages of others' software in the download: the libraries', the
# plugin's, Qt's translations' and the font's.
set(packages "")
function(add_package_of path)
    get_filename_component(name "${path}" NAME)
    # dpkg knows a file by the path its package gives, with or without /usr
    # since /lib became /usr/lib.
    file(REAL_PATH "${path}" real)
    string(REGEX REPLACE "^/usr/" "/" bare "${real}")
    foreach(candidate "${real}" "${bare}" "/usr${bare}")
        execute_process(COMMAND dpkg-query -S "${candidate}" OUTPUT_VARIABLE found RESULT_VARIABLE failed ERROR_QUIET)
        if(NOT failed)
            break()
        endif()
    endforeach()
    if(failed)
        message(FATAL_ERROR "No Debian package holds ${real}")
    endif()
    string(REGEX MATCH "^[^:,]+" package "${found}")
    set(packages ${packages} ${package} PARENT_SCOPE)
    set(package_of_${name} ${package} PARENT_SCOPE)
endfunction()

# Each library and plugin finds the libraries it needs beside it by its run
# path ($ORIGIN), as ldd does too; Debian's carry none of their own.
find_program(PATCHELF patchelf REQUIRED)
list(SORT libraries)
foreach(library IN LISTS libraries)
    get_filename_component(name "${library}" NAME)
    file(REAL_PATH "${library}" real)
    file(INSTALL "${real}" DESTINATION "${prefix}/lib" RENAME "${name}")
    execute_process(COMMAND "${PATCHELF}" --set-rpath "\$ORIGIN" "${prefix}/lib/${name}" COMMAND_ERROR_IS_FATAL ANY)
    add_package_of("${library}")
    list(APPEND bundled "lib/${name}")
endforeach()
foreach(plugin IN LISTS KICKORA_PLUGINS)
    get_filename_component(name "${plugin}" NAME)
    execute_process(COMMAND "${PATCHELF}" --set-rpath "\$ORIGIN/../../lib" "${prefix}/plugins/platforms/${name}"
        COMMAND_ERROR_IS_FATAL ANY)
    list(APPEND bundled "plugins/platforms/${name}")
endforeach()
get_filename_component(name "${KICKORA_TRANSLATION}" NAME)
list(APPEND bundled "translations/${name}")
file(GLOB fonts RELATIVE "${prefix}" "${prefix}/fonts/*")
list(APPEND bundled ${fonts})
get_filename_component(font_folder "${KICKORA_FONT}" DIRECTORY)
foreach(path IN LISTS KICKORA_PLUGINS KICKORA_TRANSLATION fonts)
    if(path MATCHES "^fonts/")
        string(REGEX REPLACE "^fonts/" "${font_folder}/" path "${path}")
    endif()
    add_package_of("${path}")
endforeach()
execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE arch OUTPUT_STRIP_TRAILING_WHITESPACE)
list(REMOVE_DUPLICATES packages)
list(SORT packages)

string(CONCAT notices
    "Kickora, free software under the GNU GPL version 3 or later (LICENSE), carries software\n"
    "of others in this folder, each under its own licence. Each comes from a package of\n"
    "Debian 12, whose copyright file, with every licence's text or where it stands, is\n"
    "licenses/<package>.copyright here; the source of each is at the address given.\n")
foreach(package IN LISTS packages)
    # The architecture's own package, or one for every architecture.
    foreach(name "${package}:${arch}" "${package}")
        execute_process(COMMAND dpkg-query -W "-f=\${Version} \${source:Package} \${source:Version}" "${name}"
            OUTPUT_VARIABLE line RESULT_VARIABLE failed ERROR_QUIET)
        if(NOT failed)
            break()
        endif()
    endforeach()
    if(failed)
        message(FATAL_ERROR "dpkg knows no package ${package}")
    endif()
    string(REPLACE " " ";" fields "${line}")
    list(GET fields 0 version)
    list(GET fields 1 source)
    list(GET fields 2 source_version)
    string(APPEND notices "\n${package} ${version}\n"
        "  source: https://sources.debian.org/src/${source}/${source_version}/\n"
        "  licences: licenses/${package}.copyright\n")
    foreach(file IN LISTS bundled)
        get_filename_component(name "${file}" NAME)
        if(package_of_${name} STREQUAL package)
            string(APPEND notices "  ${file}\n")
        endif()
    endforeach()
    file(INSTALL "/usr/share/doc/${package}/copyright" DESTINATION "${prefix}/licenses" RENAME "${package}.copyright")
endforeach()
file(WRITE "${prefix}/THIRD-PARTY-NOTICES.txt" "${notices}")
