#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kickora project
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Makes a release (scripts/release.sh) into dist/, signed with keys made for
# the run (a throwaway OpenPGP key, a certificate authority and a code-signing
# certificate of its own), makes it again unsigned from a clone of the same
# commit in another folder, later, under another time zone, umask and locale,
# with the first one's detached signatures attached, and requires the two to
# be the same bit for bit. It verifies the signatures: the checksums' with
# gpg, also failing once a byte is changed, and every signed Windows program's
# with osslsigncode, vouched for by the run's certificate authority. Then checks the release's downloads as the suites check theirs: the Debian
# packages' files, architecture and dependencies, and lintian over them; the
# zip's files, licence and notices; kickora.exe's resources; the installer's version information,
# footer and pictures; and the installer installed under Wine over an
# earlier version and over itself, started and uninstalled again. The amd64
# package is also installed with apt-get into a bare Debian 13 and started,
# and the Linux download that brings its own Qt is unpacked into bare Debian
# 12 and 13 roots without Qt and started there.
# The sources must be committed: the second release is made from HEAD.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/steps.sh
source scripts/cross-builds.sh
source scripts/debian-release.sh

# A release is made on Debian 12 (scripts/release.sh says why).
require_debian_12 scripts/test-release.sh
step "Packages for the release checks" scripts/deps.sh git debootstrap gnupg openssl osslsigncode \
    "${windows_build_packages[@]}" "${windows_test_packages[@]}"
require x86_64-w64-mingw32-objdump "the check of kickora.exe's resources"
require xvfb-run "the installer's check"
if [[ -n $(git status --porcelain --untracked-files=no) ]]; then
    echo "error: the sources differ from HEAD; commit them first, as the release is made again from HEAD" >&2
    exit 1
fi

checks=build/release-checks
rm -rf "$checks"
mkdir -p "$checks"

# Keys for this run only, none with a passphrase: signing must not stop to
# ask, and nothing signed with them is published.
keys=$PWD/$checks/keys
make_keys() {
    mkdir -m 700 "$keys" "$keys/gnupg"
    GNUPGHOME=$keys/gnupg gpg --batch --quiet --passphrase '' \
        --quick-generate-key "Kickora release check <release-check@kickora.invalid>" ed25519 sign 1d
    GNUPGHOME=$keys/gnupg gpg --batch --with-colons --list-keys | awk -F: '$1 == "fpr" { print $10; exit }' \
        >"$keys/openpgp-key"
    openssl req -x509 -newkey rsa:3072 -nodes -days 2 -subj "/CN=Kickora release check CA" \
        -addext "basicConstraints=critical,CA:TRUE" -addext "keyUsage=critical,keyCertSign" \
        -keyout "$keys/ca.key" -out "$keys/ca.pem" 2>/dev/null
    openssl req -newkey rsa:3072 -nodes -subj "/CN=Kickora release check" \
        -keyout "$keys/signer.key" -out "$keys/signer.csr" 2>/dev/null
    printf 'basicConstraints=CA:FALSE\nkeyUsage=critical,digitalSignature\nextendedKeyUsage=codeSigning\n' \
        >"$keys/signer.ext"
    openssl x509 -req -days 2 -in "$keys/signer.csr" -CA "$keys/ca.pem" -CAkey "$keys/ca.key" -CAcreateserial \
        -extfile "$keys/signer.ext" -out "$keys/signer.pem" 2>/dev/null
    openssl rand -hex 16 >"$keys/password"
    openssl pkcs12 -export -inkey "$keys/signer.key" -in "$keys/signer.pem" -certfile "$keys/ca.pem" \
        -passout "file:$keys/password" -out "$keys/signer.p12"
    echo "OpenPGP key $(cat "$keys/openpgp-key"); code-signing certificate issued by «Kickora release check CA»"
}
step "Keys for this run" make_keys

release_here() {
    (umask 022 && TZ=UTC LC_ALL=C.UTF-8 GNUPGHOME=$keys/gnupg scripts/release.sh \
        --openpgp-key "$(cat "$keys/openpgp-key")" --authenticode "$keys/signer.p12" \
        --authenticode-password "$keys/password" --trust "$keys/ca.pem")
}
step "Release, signed" release_here

# The same commit in another folder, later, under a time zone 14 hours east
# of UTC, a umask that lets only the owner read, and a Russian locale.
again=$checks/again/kickora
release_again() {
    # Compiled here, as the machine may lack it (Debian: locales).
    local locales=$PWD/$checks/locale locale=C
    if localedef -i ru_RU -f UTF-8 "$locales/ru_RU.UTF-8" 2>/dev/null; then
        locale=ru_RU.UTF-8
    fi
    (
        umask 077
        git clone --quiet --no-checkout . "$again"
        git -C "$again" checkout --quiet --detach "$(git rev-parse HEAD)"
        cd "$again"
        TZ='<+14>-14' LOCPATH=$locales LC_ALL=$locale scripts/release.sh \
            --attach-signatures "$OLDPWD/dist" --trust "$keys/ca.pem"
    )
}
step "The same release again, elsewhere, unsigned, with the signatures attached" release_again

compare_releases() {
    if cmp -s dist/SHA256SUMS "$again/dist/SHA256SUMS"; then
        echo "The two releases are the same:"
        cat dist/SHA256SUMS
        return
    fi
    echo "The two releases differ:" >&2
    diff dist/SHA256SUMS "$again/dist/SHA256SUMS" >&2 || true
    local download
    cmp dist/SHA256SUMS.asc "$again/dist/SHA256SUMS.asc" >&2 || true
    for download in dist/*; do
        cmp "$download" "$again/$download" >&2 || true
    done
    return 1
}
step "Both releases the same" compare_releases

check_signatures() {
    GNUPGHOME=$keys/gnupg gpg --batch --verify dist/SHA256SUMS.asc dist/SHA256SUMS
    # One byte changed: the first sum's first digit.
    local changed=$checks/SHA256SUMS.changed
    { head -c1 dist/SHA256SUMS | tr '0-9a-f' '1-9a-f0' && tail -c +2 dist/SHA256SUMS; } >"$changed"
    if GNUPGHOME=$keys/gnupg gpg --batch --verify dist/SHA256SUMS.asc "$changed" 2>/dev/null; then
        echo "error: the signature of SHA256SUMS holds for a changed copy of it too" >&2
        return 1
    fi
    echo "gpg: the signature does not hold once a byte of SHA256SUMS is changed"
    local installer
    for installer in dist/kickora-*-win64.exe; do
        osslsigncode verify -CAfile "$keys/ca.pem" -in "$installer" | tail -1
    done
}
step "The release's signatures" check_signatures

zip=(dist/kickora-*-win64.zip)
version=${zip[0]#dist/kickora-}
version=${version%-win64.zip}
installer=$PWD/dist/kickora-$version-win64.exe

check_debian_packages() {
    local package
    for package in dist/kickora_"$version"_*.deb; do
        cmake -DPACKAGE="$package" -DWORK_DIR="$checks/debian_package" -P tests/packaging/check_debian_package.cmake
    done
}
step "The release's Debian packages" check_debian_packages

# The package made on Debian 12 is for today's Debian stable too: installed
# by apt-get with what it depends on into a bare Debian 13, then started.
check_on_debian_13() {
    local sudo=""
    [[ $(id -u) -eq 0 ]] || sudo=sudo
    $sudo tests/packaging/check_package_on_debian.sh trixie "dist/kickora_${version}_amd64.deb"
}
step "The amd64 package on a bare Debian 13" check_on_debian_13

# The download that brings its own Qt, unpacked where no Qt is installed.
check_portable() {
    local sudo="" suite
    [[ $(id -u) -eq 0 ]] || sudo=sudo
    for suite in bookworm trixie; do
        $sudo tests/packaging/check_package_on_debian.sh "$suite" "dist/kickora-$version-linux-x86_64.tar.xz"
    done
}
step "The Linux download on bare Debian 12 and 13" check_portable

check_zip() {
    local qt
    qt=$(scripts/windows-qt.sh)
    cmake -DZIP="${zip[0]}" -DVERSION="$version" -DQT_TRANSLATIONS_DIR="$qt/translations" \
        -DLICENSE=LICENSE -DNOTICES=resources/windows/THIRD-PARTY-NOTICES.txt -DWORK_DIR="$checks/zip" \
        -P tests/windows/check_windows_zip.cmake
    cmake -E chdir "$checks/zip" cmake -E tar xf "$PWD/${zip[0]}"
    osslsigncode verify -CAfile "$keys/ca.pem" -in "$checks/zip/kickora-$version-win64/kickora.exe" | tail -1
    cmake -DEXE="$checks/zip/kickora-$version-win64/kickora.exe" -DVERSION="$version" \
        -DOBJDUMP=x86_64-w64-mingw32-objdump -DWRESTOOL=wrestool -DICOTOOL=icotool \
        -DWORK_DIR="$checks/windows_resources" -P tests/windows/check_windows_resources.cmake
}
step "The release's zip and kickora.exe" check_zip

check_installer() {
    sh tests/windows/check_installer_version.sh wrestool "$installer" \
        "$checks/zip/kickora-$version-win64/kickora.exe" "$version"
    python3 tests/windows/check_installer_pages.py "$installer" "$version" \
        build/release/windows/resources/windows/kickora-wizard.bmp /usr/share/nsis/Contrib/Graphics/Wizard/win.bmp
    local wine
    wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
    xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24" \
        sh tests/windows/check_installer.sh "$wine" "$installer" "$version" "$PWD/$checks/installer" \
        makensis tests/windows/earlier_installer.nsi LICENSE resources/windows/THIRD-PARTY-NOTICES.txt "$keys/ca.pem"
}
step "The release's installer" check_installer
