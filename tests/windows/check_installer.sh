#!/bin/sh
# Installs Kickora with its installer, silently, into a Wine prefix of its
# own, in which nothing of the build is on the DLL path; starts the installed
# program and checks that it shows its main window and lacks no DLL; then
# uninstalls it and checks that nothing of it is left.
#   check_installer.sh WINE INSTALLER VERSION WORK_DIR        (needs DISPLAY)
set -eu
wine=$1
installer=$2
version=$3
work=$4

fail() {
    echo "FAIL: $*"
    exit 1
}

rm -rf "$work"
mkdir -p "$work"
export WINEPREFIX="$work/prefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
unset WINEPATH
wineserver="$(dirname "$wine")/wineserver"
[ -x "$wineserver" ] || wineserver="$(dirname "$wine")/wineserver64"
trap '"$wineserver" -k 2>/dev/null || true' EXIT

echo "== A new Wine prefix"
"$wine" wineboot --init
"$wineserver" -w

drive_c="$WINEPREFIX/drive_c"
folder="$drive_c/Program Files/Kickora"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Kickora'
shortcuts() { find "$drive_c" -path '*Start Menu*' -iname 'Kickora*' | sort; }

echo "== Silent install: $installer /S"
"$wine" "$installer" /S
"$wineserver" -w
for file in kickora.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll platforms/qwindows.dll styles/qwindowsvistastyle.dll \
    libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll translations/qtbase_ru.qm translations/qtbase_en.qm \
    Uninstall.exe; do
    [ -f "$folder/$file" ] || fail "not installed: Program Files/Kickora/$file"
done
shortcuts
shortcuts | grep -q '/Kickora\.lnk$' || fail "no Start-menu shortcut Kickora.lnk"

entry=$("$wine" reg query "$uninstall_key" | tr -d '\r')
echo "$entry"
echo "$entry" | grep -Eq 'DisplayName +REG_SZ +Kickora$' || fail "the installed programs' list does not name Kickora"
echo "$entry" | grep -Eq "DisplayVersion +REG_SZ +$version\$" || fail "the installed programs' list does not give version $version"
echo "$entry" | grep -Eq 'DisplayIcon +REG_SZ +C:\\Program Files\\Kickora\\kickora\.exe$' ||
    fail "the installed programs' list does not show kickora.exe's icon"
echo "$entry" | grep -Eq 'UninstallString +REG_SZ +"?C:\\Program Files\\Kickora\\Uninstall\.exe' ||
    fail "the installed programs' list has no uninstaller"

echo "== The installed program starts"
# err+module reports a DLL that cannot be found or loaded.
WINEDEBUG=-all,err+module "$wine" 'C:\Program Files\Kickora\kickora.exe' >"$work/kickora.log" 2>&1 &
program=$!
shown=""
for _ in $(seq 60); do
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
! "$wine" reg query "$uninstall_key" >/dev/null 2>&1 || fail "the installed programs' list still names Kickora"
! "$wine" reg query 'HKLM\Software\The Kickora project' >/dev/null 2>&1 || fail "registry entries left behind"
echo "== Installed, started, uninstalled"
