# SPDX-FileCopyrightText: 2026 The Kickora project
# SPDX-License-Identifier: GPL-3.0-or-later
#
# CPack runs this (CPACK_POST_BUILD_SCRIPTS) on the Debian package it made,
# and builds the package again from its own contents with dpkg-deb, so that
# it is the same bit for bit wherever it is made:
# - CPack reckons the installed size in the file system's blocks: more on
#   ext4, with its 4 KiB for each folder, than on tmpfs. Here it is reckoned
#   as dpkg-gencontrol does (deb-substvars(5)): each file's bytes rounded up
#   to KiB, 1 KiB for each folder.
# - dpkg-deb writes the members in the order of their names, owned by root,
#   dated SOURCE_DATE_EPOCH (see package-date.cmake).
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    set(contents "${package}.contents")
    file(REMOVE_RECURSE "${contents}")
    execute_process(COMMAND dpkg-deb --raw-extract "${package}" "${contents}" COMMAND_ERROR_IS_FATAL ANY)
    # Unpacked under the umask of whoever runs CPack.
    execute_process(COMMAND chmod -R u+rwX,go=rX "${contents}" COMMAND_ERROR_IS_FATAL ANY)

    file(GLOB_RECURSE installed LIST_DIRECTORIES true RELATIVE "${contents}" "${contents}/*")
    list(FILTER installed EXCLUDE REGEX "^DEBIAN(/|$)")
    # The root folder counts too.
    set(size 1)
    foreach(path IN LISTS installed)
        if(IS_DIRECTORY "${contents}/${path}")
            math(EXPR size "${size} + 1")
        else()
            file(SIZE "${contents}/${path}" bytes)
            math(EXPR size "${size} + (${bytes} + 1023) / 1024")
        endif()
    endforeach()
    file(READ "${contents}/DEBIAN/control" control)
    if(NOT control MATCHES "\nInstalled-Size: [0-9]+\n")
        message(FATAL_ERROR "${package} has no Installed-Size:\n${control}")
    endif()
    string(REGEX REPLACE "\nInstalled-Size: [0-9]+\n" "\nInstalled-Size: ${size}\n" control "${control}")
    file(WRITE "${contents}/DEBIAN/control" "${control}")

    file(REMOVE "${package}")
    # Compressed as CPack compresses it.
    execute_process(COMMAND dpkg-deb --root-owner-group -Zgzip --build "${contents}" "${package}"
        OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE "${contents}")
endforeach()
