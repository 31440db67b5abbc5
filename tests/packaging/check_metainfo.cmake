# SPDX-FileCopyrightText: 2027 The Kickora project
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The AppStream metainfo as the strictest validator reads it: no error, no
# warning, and no note but two that are the program's choice:
# - cid-contains-uppercase-letter: the ID org.kickora.Kickora is that of the
#   desktop entry the menus and the installed systems know.
# - unknown-tag developer: AppStream before 1.0 (Debian 12's 0.16) does not
#   know the <developer> element, which 1.0 asks for in place of
#   <developer_name>.
#   cmake -DAPPSTREAMCLI=appstreamcli -DMETAINFO=....metainfo.xml -P check_metainfo.cmake
execute_process(COMMAND "${APPSTREAMCLI}" validate --pedantic --no-net "${METAINFO}"
    RESULT_VARIABLE result OUTPUT_VARIABLE report ERROR_VARIABLE report)
message("${report}")
string(REGEX MATCHALL "(^|\n)[EWIP]: [^\n]*" findings "${report}")
set(unexpected "")
foreach(finding IN LISTS findings)
    string(STRIP "${finding}" finding)
    if(NOT finding MATCHES "^[IP]: [^ ]+: (cid-contains-uppercase-letter|unknown-tag developer)( |$)")
        list(APPEND unexpected "${finding}")
    endif()
endforeach()
if(unexpected OR NOT result EQUAL 0)
    list(JOIN unexpected "\n  " unexpected)
    message(FATAL_ERROR "The metainfo does not validate cleanly (status ${result}):\n  ${unexpected}")
endif()
