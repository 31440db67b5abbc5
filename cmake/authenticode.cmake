# SPDX-FileCopyrightText: 2027 The Kickora project
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Signs one Windows program of a release with Authenticode, in place:
#   cmake -DFILE=<program> -DNAME=<its name in the release> -DURL=<address> -P authenticode.cmake
# CPack runs it on kickora.exe before packaging it and on the installer it
# made (resources/windows/sign-*.cmake), makensis on the installer's
# uninstaller as it writes it. It does nothing unless KICKORA_SIGNATURES names the folder of
# the release's detached signatures:
# - where <NAME>.p7s is there, that signature is attached to FILE
#   (osslsigncode attach-signature): a rebuild of the unsigned release with
#   the published signatures gives the published files byte for byte, and
#   the zip and the installer carry the one same signed kickora.exe. The
#   signature must hold, by the certificates the system trusts or by the
#   certificate authority KICKORA_AUTHENTICODE_CA;
# - otherwise FILE is signed (SHA-256) with the certificate and key of the
#   PKCS#12 file KICKORA_PKCS12, whose password is read from the file
#   KICKORA_PKCS12_PASSWORD_FILE, time-stamped by the RFC 3161 server
#   KICKORA_TIMESTAMP where one is named, and its signature is kept there.
if(NOT DEFINED ENV{KICKORA_SIGNATURES})
    return()
endif()
foreach(argument FILE NAME URL)
    if(NOT ${argument})
        message(FATAL_ERROR "authenticode.cmake: -D${argument}= is missing")
    endif()
endforeach()

set(signature "$ENV{KICKORA_SIGNATURES}/${NAME}.p7s")
set(signed "${FILE}.signed")
file(REMOVE "${signed}")
if(EXISTS "${signature}")
    # osslsigncode checks the attached signature against the certificates
    # the system trusts, or those of KICKORA_AUTHENTICODE_CA.
    set(trusted "")
    if(NOT "$ENV{KICKORA_AUTHENTICODE_CA}" STREQUAL "")
        set(trusted -CAfile "$ENV{KICKORA_AUTHENTICODE_CA}")
    endif()
    execute_process(COMMAND osslsigncode attach-signature ${trusted} -sigin "${signature}" -in "${FILE}"
            -out "${signed}"
        OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
else()
    if(NOT DEFINED ENV{KICKORA_PKCS12} OR NOT DEFINED ENV{KICKORA_PKCS12_PASSWORD_FILE})
        message(FATAL_ERROR "No signature ${signature} to attach, and no certificate to sign ${FILE} with")
    endif()
    set(timestamp "")
    if(NOT "$ENV{KICKORA_TIMESTAMP}" STREQUAL "")
        set(timestamp -ts "$ENV{KICKORA_TIMESTAMP}")
    endif()
    execute_process(COMMAND osslsigncode sign -pkcs12 "$ENV{KICKORA_PKCS12}"
            -readpass "$ENV{KICKORA_PKCS12_PASSWORD_FILE}" -h sha256 -n Kickora -i "${URL}" ${timestamp}
            -in "${FILE}" -out "${signed}"
        OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND osslsigncode extract-signature -in "${signed}" -out "${signature}"
        OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
endif()
# Written over the program in place, so that it keeps its mode whatever the
# umask: the zip stores it.
execute_process(COMMAND cp "${signed}" "${FILE}" COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE "${signed}")
message(STATUS "Signed ${NAME}")
