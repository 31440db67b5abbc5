#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Kickora project
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The installer carries version information of its own, in a Russian block,
# under the program's names: the version, product, publisher and copyright
# of kickora.exe's.
#   check_installer_version.sh WRESTOOL INSTALLER PROGRAM VERSION
set -eu
wrestool=$1
installer=$2
program=$3
version=$4

fail() {
    echo "FAIL: $*"
    exit 1
}

# The version information (resource type 16) as it is stored.
raw() { "$wrestool" -x --raw -t 16 "$1"; }

# The value of string NAME of FILE's version information. There each string
# is three 16-bit words of lengths and type, its name and its value, in
# UTF-16, each ended by a zero word and padded to 32 bits: as text, the name
# ends a line and the value is the next line that is not empty.
value() {
    raw "$1" | iconv -c -f UTF-16LE -t UTF-8 | tr '\0' '\n' |
        awk -v name="$2" 'found && $0 != "" { print; exit }
            length($0) >= length(name) && substr($0, length($0) - length(name) + 1) == name { found = 1 }'
}

raw "$installer" | iconv -c -f UTF-16LE -t UTF-8 | tr '\0' '\n' | grep -q '^041904' ||
    fail "no Russian block of strings"
for name in ProductName CompanyName LegalCopyright FileDescription FileVersion ProductVersion; do
    shown=$(value "$installer" $name)
    echo "$name: $shown"
    [ -n "$shown" ] || fail "no $name"
done
for name in ProductName CompanyName LegalCopyright; do
    [ "$(value "$installer" $name)" = "$(value "$program" $name)" ] ||
        fail "$name is not kickora.exe's «$(value "$program" $name)»"
done
for name in FileVersion ProductVersion; do
    [ "$(value "$installer" $name)" = "$version" ] || fail "$name is not $version"
done

# The fixed file and product versions, VERSION.0: after the signature and
# the structure's version (which NSIS leaves 0), each as two little-endian
# words, major.minor and patch.0.
le16() { printf '%02x %02x' $(($1 % 256)) $(($1 / 256)); }
major=${version%%.*}
minor=${version#*.}
minor=${minor%%.*}
patch=${version##*.}
words="$(le16 "$minor") $(le16 "$major") 00 00 $(le16 "$patch")"
raw "$installer" | od -An -v -tx1 | tr -s ' \n' '  ' | grep -Eq "bd 04 ef fe( [0-9a-f]{2}){4} $words $words" ||
    fail "the fixed file and product versions are not $version.0"
echo "== The installer's version information is the program's"
