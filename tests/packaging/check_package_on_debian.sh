#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 The Kickora project
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs a Debian package of Kickora as its users install it, with apt-get,
# into a bare root of the Debian release named (debootstrap's minbase, from
# the machine's own Debian mirror), with the packages it depends on and none
# it only recommends. Then starts the installed program on a virtual display
# and checks that its window shows, that it keeps running and that neither it
# nor a Qt plugin installed with it lacks a library. The root lives in a new
# folder, which is unmounted and removed on every exit.
# Given the download that brings its own Qt (kickora-*-linux-*.tar.xz)
# instead, the root gets no Qt at all, only the libraries every desktop has
# (see the README); the download is unpacked into /opt, and besides the
# checks above every Qt library the running program maps must come from it.
# The highest versions of the C library's and the C++ runtime's symbols the
# download needs are printed.
#   tests/packaging/check_package_on_debian.sh SUITE PACKAGE    (as root)
# Needs debootstrap, Xvfb, xwininfo and objdump on the machine.
set -euo pipefail
source "$(dirname "$0")/../../scripts/steps.sh"

suite=$1
package=$(realpath "$2")
require debootstrap "making the bare root"
require Xvfb "the virtual display"
require xwininfo "seeing the window"
require objdump "reading the download's symbol versions"

# The mirror the machine's own packages come from, not its security archive.
mirror=$(sed -n 's/^URIs: *//p' /etc/apt/sources.list.d/*.sources 2>/dev/null | grep -v security | head -n 1) || true
[[ -n $mirror ]] ||
    mirror=$(awk '$1 == "deb" && !/security/ { for (i = 2; i <= NF; i++) if ($i ~ /:\/\//) { print $i; exit } }' \
        /etc/apt/sources.list 2>/dev/null) || true
mirror=${mirror%% *}
if [[ -z $mirror ]]; then
    echo "error: no Debian mirror found in the apt sources" >&2
    exit 1
fi

work=$(realpath "$(mktemp -d "${TMPDIR:-/var/tmp}/kickora-on-$suite.XXXXXX")")
root=$work/root
xvfb=""
cleanup() {
    # Each step goes on whatever the one before it gave, and reports nothing.
    set +e
    trap - ERR
    # What still runs in the root (the program, when a check failed) is ended
    # by its id, and the display too, before the root's mounts go.
    local pid mount
    for pid in $(ls /proc | grep -E '^[0-9]+$'); do
        [[ $(readlink "/proc/$pid/root" 2>/dev/null) == "$root" ]] && kill -9 "$pid" 2>/dev/null
    done
    [[ -z $xvfb ]] || kill "$xvfb" 2>/dev/null
    wait 2>/dev/null
    # Ours (/proc), and any a debootstrap that was stopped left behind; the
    # innermost first.
    for mount in $(awk -v root="$root/" 'index($2, root) == 1 { print $2 }' /proc/mounts | sort -r); do
        umount "$mount"
    done
    # Never removed while anything is still mounted in it.
    if grep -q " $root/" /proc/mounts; then
        echo "error: $root still has mounts; left in place" >&2
        return
    fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

make_root() {
    echo "Debian $suite from $mirror into $root"
    debootstrap --variant=minbase "$suite" "$root" "$mirror" >"$work/debootstrap.log" 2>&1 || {
        tail -n 20 "$work/debootstrap.log" >&2
        return 1
    }
    mount -t proc proc "$root/proc"
}
step "A bare Debian $suite root" make_root

# A bare environment in the root, as a new login has.
root_env=(/usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8)
in_root() {
    chroot "$root" "${root_env[@]}" "$@"
}

# What every desktop Linux has, which the download that brings its own Qt
# relies on.
desktop_libraries=(libc6 libstdc++6 libgcc-s1 libx11-6 libx11-xcb1 libxcb1 libxext6 libxrender1 libgl1 libopengl0 libegl1
    libfontconfig1 libfreetype6 libdbus-1-3 zlib1g)
portable=""
[[ $package != *.tar.xz ]] || portable=yes
installed=/usr/bin/kickora
plugins=/usr/lib/$(dpkg --print-architecture | sed 's/amd64/x86_64-linux-gnu/; s/arm64/aarch64-linux-gnu/')/qt6/plugins

install_portable() {
    in_root apt-get update -qq
    in_root DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${desktop_libraries[@]}" \
        >"$work/apt.log" 2>&1 || {
        tail -n 30 "$work/apt.log" >&2
        return 1
    }
    tar -xJf "$package" -C "$root/opt"
    local folder
    folder=$(basename "$package" .tar.xz)
    installed=/opt/$folder/kickora
    plugins=/opt/$folder/plugins
    if in_root dpkg-query -W 'libqt6*' 2>/dev/null | grep -q .; then
        echo "error: the root has Qt installed" >&2
        return 1
    fi
    echo "Unpacked into /opt/$folder, in a root with the desktop's libraries and no Qt:"
    in_root dpkg-query -W -f='${Package} ${Version}\n' "${desktop_libraries[@]}" | tr '\n' ' '
    echo
}

install_package() {
    cp "$package" "$root/tmp/"
    in_root apt-get update -qq
    in_root DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        "/tmp/$(basename "$package")" >"$work/apt.log" 2>&1 || {
        tail -n 30 "$work/apt.log" >&2
        return 1
    }
    echo "apt-get set up $(grep -c '^Setting up' "$work/apt.log") packages: kickora and what it depends on."
    # What it runs with there.
    in_root dpkg-query -W -f='${db:Status-Abbrev}${Package} ${Version}\n' kickora 'libqt6*' qt6-qpa-plugins |
        sed -n 's/^ii *//p'
}
if [[ -n $portable ]]; then
    step "The download unpacked" install_portable
else
    step "The package installed with apt-get" install_package
fi

# The installed program answers its command line as the one built here does,
# in a root that has no display at all.
answer_version() {
    local answer expected
    answer=$(in_root "$installed" --version)
    if [[ -n $portable ]]; then
        expected=$(basename "$package")
        expected="Kickora ${expected#kickora-}"
        expected=${expected%-linux-*}
    else
        expected="Kickora $(dpkg-deb --field "$package" Version)"
    fi
    echo "kickora --version: $answer"
    if [[ $answer != "$expected" ]]; then
        echo "error: expected \"$expected\"" >&2
        return 1
    fi
}
step "kickora --version without a display" answer_version

start_program() {
    # A display of its own: -displayfd takes a number no other server on the
    # machine has, in the abstract socket namespace too, which the chroot
    # shares (it is the network namespace's) and through which the program
    # reaches the display.
    mkfifo "$work/display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb=$!
    local display=""
    read -r display <"$work/display" || true
    if [[ -z $display ]]; then
        cat "$work/xvfb.log" >&2
        echo "error: Xvfb did not start" >&2
        return 1
    fi

    chroot "$root" "${root_env[@]}" DISPLAY=":$display" QT_QPA_PLATFORM=xcb "$installed" \
        >"$work/kickora.log" 2>&1 &
    local program=$! shown="" tree
    # However long a busy machine takes to start it, up to two minutes.
    for _ in $(seq 240); do
        tree=$(xwininfo -display ":$display" -root -tree 2>/dev/null) || true
        if [[ $tree == *'"Kickora"'* ]]; then
            shown=yes
            break
        fi
        kill -0 "$program" 2>/dev/null || break
        sleep 0.5
    done
    local running="" qt=""
    kill -0 "$program" 2>/dev/null && running=yes
    qt=$(grep -o '/[^ ]*lib[Qq]t6[^ /]*\.so[^ ]*\|/[^ ]*/plugins/[^ ]*\.so' "/proc/$program/maps" | sort -u) || true
    kill "$program" 2>/dev/null || true
    wait "$program" 2>/dev/null || true
    cat "$work/kickora.log"
    [[ -n $shown ]] || { echo "error: the installed kickora showed no window titled Kickora" >&2; return 1; }
    [[ -n $running ]] || { echo "error: the installed kickora did not keep running" >&2; return 1; }
    echo "The installed kickora showed its window and kept running."
    if [[ -n $portable ]]; then
        echo "Qt as the program maps it:"
        echo "${qt//"$root"/}"
        # Named as from outside the root, where this script reads them.
        if [[ -z $qt ]] || grep -qv "^$root${installed%/kickora}/" <<<"$qt"; then
            echo "error: a Qt library or plugin came from elsewhere than the download" >&2
            return 1
        fi
    fi

    # The program and every Qt plugin there, as the root names them.
    local files=("$installed") plugin missing
    while read -r plugin; do
        files+=("${plugin#"$root"}")
    done < <(find "$root$plugins" -name '*.so' | LC_ALL=C sort)
    missing=$(in_root sh -c 'for f in "$@"; do ldd "$f" | sed -n "s|^\(.*not found\)|$f:\1|p"; done' sh "${files[@]}")
    if [[ -n $missing ]]; then
        echo "error: libraries missing on Debian $suite:" >&2
        echo "$missing" >&2
        return 1
    fi
    echo "Neither kickora nor a Qt plugin installed with it lacks a library."
}
step "The installed program started" start_program

# The oldest systems the download can serve: those whose C library and C++
# runtime have these versions.
symbol_versions() {
    local highest
    for kind in GLIBC GLIBCXX; do
        highest=$(find "$root${installed%/kickora}" -type f \( -name kickora -o -name '*.so*' \) \
            -exec objdump -T {} + 2>/dev/null | grep -o "${kind}_[0-9.]*" | sort -uV | tail -n 1)
        echo "The download needs at most $highest"
    done
}
[[ -z $portable ]] || step "The symbol versions the download needs" symbol_versions
