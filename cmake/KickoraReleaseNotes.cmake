# SPDX-FileCopyrightText: 2027 The Kickora project
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Reads the release notes (RELEASE-NOTES.md) into what the packages say of
# each release, so that the Debian changelog and the AppStream metainfo never
# disagree:
#   kickora_release_notes(NOTES MAINTAINER "Name <address>")
# sets KICKORA_RELEASE_DATE (the newest release's, YYYY-MM-DD),
# KICKORA_METAINFO_RELEASES (the metainfo's <release> elements) and
# KICKORA_DEBIAN_CHANGELOG (the Debian changelog's text). The newest release
# must be the project's version: a version raised without its notes stops
# the configuration. Changing the notes configures the build again.

# `kickora_rfc2822_date(OUTPUT YEAR MONTH DAY)`: midnight UTC of that day as
# the Debian changelog writes a date, "Tue, 15 Dec 2026 00:00:00 +0000".
function(kickora_rfc2822_date output year month day)
    # Sakamoto's rule for the day of the week, 0 for Sunday.
    set(month_offsets 0 3 2 5 0 3 5 1 4 6 2 4)
    math(EXPR month_index "${month} - 1")
    list(GET month_offsets ${month_index} offset)
    set(y ${year})
    if(month LESS 3)
        math(EXPR y "${y} - 1")
    endif()
    math(EXPR weekday "(${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${offset} + ${day}) % 7")
    set(weekdays Sun Mon Tue Wed Thu Fri Sat)
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    list(GET weekdays ${weekday} weekday_name)
    list(GET months ${month_index} month_name)
    set(${output} "${weekday_name}, ${day} ${month_name} ${year} 00:00:00 +0000" PARENT_SCOPE)
endfunction()

function(kickora_xml_text output text)
    string(REPLACE "&" "&amp;" text "${text}")
    string(REPLACE "<" "&lt;" text "${text}")
    string(REPLACE ">" "&gt;" text "${text}")
    set(${output} "${text}" PARENT_SCOPE)
endfunction()

function(kickora_release_notes notes)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "MAINTAINER" "")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${notes}")
    file(READ "${notes}" content)
    # One list element a line, empty lines kept. A semicolon would split a
    # line: it stands in as a control character until the texts are made.
    string(ASCII 1 semicolon)
    string(ASCII 2 break)
    string(REPLACE ";" "${semicolon}" content "${content}")
    string(REPLACE "\n" ";" lines "${content}")

    # Each release: its version and date, then its paragraph and items, each
    # its lines joined by a second control character.
    set(count 0)
    set(number 0)
    set(part "")
    foreach(line IN LISTS lines)
        math(EXPR number "${number} + 1")
        if(line MATCHES "^## ([0-9]+\\.[0-9]+\\.[0-9]+) \\(([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])\\)$")
            math(EXPR count "${count} + 1")
            set(version_${count} "${CMAKE_MATCH_1}")
            set(date_${count} "${CMAKE_MATCH_2}-${CMAKE_MATCH_3}-${CMAKE_MATCH_4}")
            # Without leading zeros, which math() would read as octal.
            math(EXPR month "${CMAKE_MATCH_3} + 0")
            math(EXPR day "${CMAKE_MATCH_4} + 0")
            kickora_rfc2822_date(debian_date_${count} ${CMAKE_MATCH_2} ${month} ${day})
            set(paragraph_${count} "")
            set(items_${count} 0)
            set(part paragraph)
        elseif(count EQUAL 0)
            # What comes before the first release says what the file is.
        elseif(line STREQUAL "")
            if(NOT (part STREQUAL "paragraph" AND paragraph_${count} STREQUAL ""))
                set(part between)
            endif()
        elseif(line MATCHES "^- (.+)$")
            math(EXPR items_${count} "${items_${count}} + 1")
            set(item_${count}_${items_${count}} "${CMAKE_MATCH_1}")
            set(part item)
        elseif(line MATCHES "^  ([^ ].*)$" AND part STREQUAL "item")
            string(APPEND item_${count}_${items_${count}} "${break}${CMAKE_MATCH_1}")
        elseif(part STREQUAL "paragraph")
            if(paragraph_${count} STREQUAL "")
                set(paragraph_${count} "${line}")
            else()
                string(APPEND paragraph_${count} "${break}${line}")
            endif()
        else()
            message(FATAL_ERROR "${notes}:${number}: a release has one paragraph, then items \"- ...\" "
                "continued by lines indented by two blanks: \"${line}\"")
        endif()
    endforeach()

    if(count EQUAL 0)
        message(FATAL_ERROR "${notes} has no release \"## VERSION (YYYY-MM-DD)\"")
    endif()
    if(NOT version_1 STREQUAL PROJECT_VERSION)
        message(FATAL_ERROR "${notes}: the newest release is ${version_1}, the project's version "
            "${PROJECT_VERSION}: say what ${PROJECT_VERSION} brings there first")
    endif()

    set(metainfo "")
    set(changelog "")
    foreach(release RANGE 1 ${count})
        if(paragraph_${release} STREQUAL "" OR items_${release} EQUAL 0)
            message(FATAL_ERROR "${notes}: release ${version_${release}} needs a paragraph and at least one item")
        endif()
        # The changelog keeps the notes' lines, each entry an item.
        set(entries "${paragraph_${release}}")
        foreach(item RANGE 1 ${items_${release}})
            list(APPEND entries "${item_${release}_${item}}")
        endforeach()
        if(release GREATER 1)
            string(APPEND changelog "\n")
        endif()
        string(APPEND changelog "kickora (${version_${release}}) unstable; urgency=medium\n\n")
        foreach(entry IN LISTS entries)
            string(REPLACE "${break}" "\n    " entry "${entry}")
            string(APPEND changelog "  * ${entry}\n")
        endforeach()
        string(APPEND changelog "\n -- ${arg_MAINTAINER}  ${debian_date_${release}}\n")

        string(REPLACE "${break}" " " paragraph "${paragraph_${release}}")
        kickora_xml_text(paragraph "${paragraph}")
        string(APPEND metainfo
            "    <release version=\"${version_${release}}\" date=\"${date_${release}}\">\n"
            "      <description>\n"
            "        <p>${paragraph}</p>\n"
            "        <ul>\n")
        foreach(item RANGE 1 ${items_${release}})
            string(REPLACE "${break}" " " text "${item_${release}_${item}}")
            kickora_xml_text(text "${text}")
            string(APPEND metainfo "          <li>${text}</li>\n")
        endforeach()
        string(APPEND metainfo
            "        </ul>\n"
            "      </description>\n"
            "    </release>\n")
    endforeach()

    # Debian's changelog lines are 80 characters at most.
    string(REPLACE "\n" ";" checked "${changelog}")
    foreach(line IN LISTS checked)
        string(LENGTH "${line}" length)
        if(length GREATER 80)
            message(FATAL_ERROR "${notes}: a line too long for the Debian changelog (${length} > 80): \"${line}\"")
        endif()
    endforeach()

    string(REGEX REPLACE "\n$" "" metainfo "${metainfo}")
    string(REPLACE "${semicolon}" ";" metainfo "${metainfo}")
    string(REPLACE "${semicolon}" ";" changelog "${changelog}")
    set(KICKORA_RELEASE_DATE "${date_1}" PARENT_SCOPE)
    set(KICKORA_METAINFO_RELEASES "${metainfo}" PARENT_SCOPE)
    set(KICKORA_DEBIAN_CHANGELOG "${changelog}" PARENT_SCOPE)
endfunction()
