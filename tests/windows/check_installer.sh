#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Kickora project
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs Kickora with its installer, silently, into a Wine prefix of its
# own, in which nothing of the build is on the DLL path: first over an
# installation of an earlier version, then over itself. Each time it checks
# the installed files, the Start-menu shortcuts and the entry in the list of
# installed programs, and that nothing of the earlier installation is left.
# Then it starts the installed program and checks that it shows its main
# window and lacks no DLL, uninstalls it and checks that nothing of it is
# left. With SIGNED_BY, a certificate authority, the installed kickora.exe
# and uninstaller must carry Authenticode signatures that it vouches for.
#   check_installer.sh WINE INSTALLER VERSION WORK_DIR MAKENSIS EARLIER_INSTALLER_NSI LICENSE NOTICES [SIGNED_BY]
#   (needs DISPLAY)
set -eu
wine=$1
installer=$2
version=$3
work=$4
makensis=$5
earlier_script=$6
license=$7
notices=$8
signed_by=${9:-}

fail() {
    echo "FAIL: $*"
    exit 1
}

rm -rf "$work"
mkdir -p "$work"
export WINEPREFIX="$work/prefix"
export WINEDEBUG=-all
# Wine names files in the host's locale: outside a UTF-8 one it cannot write
# the Cyrillic shortcut «Удалить Kickora». C.UTF-8 is there on every Debian,
# whatever locale the caller names.
export LC_ALL=C.UTF-8
unset LANG LOCPATH
# No .NET or HTML engine to download; and Wine's menu builder would copy the
# installed shortcuts into the host's desktop menus.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset WINEPATH
wineserver="$(dirname "$wine")/wineserver"
[ -x "$wineserver" ] || wineserver="$(dirname "$wine")/wineserver64"
trap '"$wineserver" -k 2>/dev/null || true' EXIT

echo "== An installer of an earlier version"
echo "a stand-in" >"$work/stand-in"
"$makensis" -V2 -DOUT="$work/earlier.exe" -DSTANDIN="$work/stand-in" "$earlier_script"

echo "== A new Wine prefix"
"$wine" wineboot --init
"$wineserver" -w

drive_c="$WINEPREFIX/drive_c"
folder="$drive_c/Program Files/Kickora"
start_menu="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Kickora'
shortcuts() { find "$drive_c" -path '*Start Menu*' -iname '*Kickora*' | LC_ALL=C sort; }
installed_files() { (cd "$folder" && find . -type f | LC_ALL=C sort); }

# The registry key as text: an export is UTF-16 whatever the host's locale.
# (Wine writes the backslashes of values as they are.)
exported() {
    rm -f "$work/key.reg"
    "$wine" reg export "$1" 'Z:'"$(echo "$work/key.reg" | tr / '\\')" >/dev/null 2>&1 || return 1
    iconv -f UTF-16LE -t UTF-8 "$work/key.reg" | tr -d '\r'
}

check_installation() {
    for file in kickora.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll platforms/qwindows.dll \
        styles/qwindowsvistastyle.dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll \
        translations/qtbase_ru.qm translations/qtbase_en.qm Uninstall.exe; do
        [ -f "$folder/$file" ] || fail "not installed: Program Files/Kickora/$file"
    done
    cmp -s "$folder/LICENSE" "$license" || fail "LICENSE is not installed as it is"
    cmp -s "$folder/THIRD-PARTY-NOTICES.txt" "$notices" || fail "THIRD-PARTY-NOTICES.txt is not installed as it is"

    # The shortcuts, in Russian: the program and its uninstaller.
    shortcuts
    [ "$(shortcuts)" = "$(printf '%s\n' "$start_menu/Kickora" "$start_menu/Kickora/Kickora.lnk" \
        "$start_menu/Kickora/Удалить Kickora.lnk")" ] || fail "the Start-menu entries are not Kickora and «Удалить Kickora»"
    grep -aFq 'C:\Program Files\Kickora\kickora.exe' "$start_menu/Kickora/Kickora.lnk" ||
        fail "the shortcut Kickora does not start kickora.exe"
    grep -aFq 'C:\Program Files\Kickora\Uninstall.exe' "$start_menu/Kickora/Удалить Kickora.lnk" ||
        fail "the shortcut «Удалить Kickora» does not start Uninstall.exe"

    entry=$(exported "$uninstall_key") || fail "the installed programs' list does not name Kickora"
    echo "$entry"
    has() { echo "$entry" | grep -Fqx "$1" || fail "the installed programs' list lacks $1"; }
    has '"DisplayName"="Kickora"'
    has "\"DisplayVersion\"=\"$version\""
    has '"Publisher"="Проект Kickora"'
    has '"DisplayIcon"="C:\Program Files\Kickora\kickora.exe"'
    has '"UninstallString"="\"C:\Program Files\Kickora\Uninstall.exe\""'
    has '"NoModify"=dword:00000001'
    has '"NoRepair"=dword:00000001'
    # The installed size in KiB, as the files add up.
    bytes=$(find "$folder" -type f -printf '%s\n' | awk '{ total += $1 } END { print total }')
    has "\"EstimatedSize\"=dword:$(printf '%08x' $((bytes / 1024)))"

    # Nothing of the earlier installation is left.
    [ ! -e "$folder/Qt6Network.dll" ] || fail "the earlier version's Qt6Network.dll is left"
    ! exported 'HKLM\Software\The Kickora project' >/dev/null || fail "the earlier version's registry key is left"
}

echo "== Kickora 0.9.0, an earlier version"
"$wine" "$work/earlier.exe" /S
"$wineserver" -w
[ -f "$folder/Qt6Network.dll" ] && [ -f "$start_menu/Kickora/Uninstall.lnk" ] ||
    fail "the earlier version did not install"

echo "== Silent install over it: $installer /S"
"$wine" "$installer" /S
"$wineserver" -w
check_installation
files=$(installed_files)

echo "== Silent install over the same version"
"$wine" "$installer" /S
"$wineserver" -w
check_installation
[ "$(installed_files)" = "$files" ] || fail "installing again changed the installed files"

if [ -n "$signed_by" ]; then
    echo "== The installed programs' signatures"
    for program in kickora.exe Uninstall.exe; do
        osslsigncode verify -CAfile "$signed_by" -in "$folder/$program" >"$work/verify.log" 2>&1 ||
            { cat "$work/verify.log"; fail "Program Files/Kickora/$program: no valid signature"; }
        echo "$program: signature verified"
    done
fi

echo "== The installed program starts"
# err+module reports a DLL that cannot be found or loaded.
WINEDEBUG=-all,err+module "$wine" 'C:\Program Files\Kickora\kickora.exe' >"$work/kickora.log" 2>&1 &
program=$!
shown=""
# As long as a busy machine takes to start it: the limit, five minutes, only
# ends a run whose window never comes.
for _ in $(seq 600); do
    if xwininfo -root -tree | grep -q '"Kickora"'; then
        shown=yes
        break
    fi
    kill -0 $program 2>/dev/null || break
    sleep 0.5
done
sleep 3
kill -0 $program 2>/dev/null && running=yes || running=""
cat "$work/kickora.log"
[ -n "$shown" ] || fail "kickora.exe showed no window titled Kickora"
[ -n "$running" ] || fail "kickora.exe did not keep running"
! grep -q 'err:module' "$work/kickora.log" || fail "kickora.exe lacks a DLL"
"$wineserver" -k
wait $program 2>/dev/null || true

echo "== Silent uninstall"
# The uninstaller copies itself elsewhere and goes on from there; wait for it.
"$wine" 'C:\Program Files\Kickora\Uninstall.exe' /S
"$wineserver" -w
[ ! -e "$folder" ] || fail "left behind: $(find "$folder")"
[ -z "$(shortcuts)" ] || fail "Start-menu entries left behind: $(shortcuts)"
! exported "$uninstall_key" >/dev/null || fail "the installed programs' list still names Kickora"
echo "== Installed over an earlier version and over itself, started, uninstalled"
