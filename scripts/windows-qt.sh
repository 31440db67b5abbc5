#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kickora project
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Prints the folder of Qt 6.4.2 (qtbase) for 64-bit Windows, built with
# Debian's MinGW-w64, making it first when the cache lacks it:
#   - unpacked from ../shared/windows/qt-6.4.2-mingw-w64.tar.xz beside the
#     repository, when that prebuilt copy is there;
#   - otherwise built from Debian's source package qt6-base with Debian's
#     qt6-base-dev as the host tools, which takes about an hour on two cores.
# Qt's translations of its own texts (qtbase_*.qm) are not part of qtbase:
# they are added to the folder's translations/, where a Qt installation keeps
# them, from Debian's qt6-translations-l10n of the same Qt version (the files
# are the same on every platform).
# The cache is ${KICKORA_CACHE:-~/.cache/kickora}; what is in it is reused.
# Everything but the folder's name goes to stderr.
set -euo pipefail
cd "$(dirname "$0")/.."

qt_name=qt-6.4.2-mingw-w64
qt_source_version=6.4.2+dfsg-10
prebuilt=../shared/windows/$qt_name.tar.xz
prebuilt_sha256=39c2df9c4031e9a8221a00e4e037f4073bf6500b5e7bedf8f81dc0fbdc7294a9
cache=${KICKORA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/kickora}
qt=$cache/$qt_name
toolchain=$PWD/cmake/mingw-w64-x86_64.toolchain.cmake

# Adds Qt's translations when the folder lacks them, then prints the folder.
finish() {
    local translations=$qt/translations
    if [[ ! -f $translations/qtbase_ru.qm ]]; then
        scripts/deps.sh qt6-translations-l10n >&2
        local version
        version=$(dpkg-query -W -f='${Version}' qt6-translations-l10n)
        if [[ $version != 6.4.2-* ]]; then
            echo "qt6-translations-l10n is $version, not Qt 6.4.2's" >&2
            exit 1
        fi
        echo "Adding Qt's translations from qt6-translations-l10n $version" >&2
        local partial=$translations.partial.$$
        mkdir -p "$partial"
        cp /usr/share/qt6/translations/qtbase_*.qm "$partial"
        # A run at the same time may have added them first.
        mv -T "$partial" "$translations" 2>/dev/null || rm -rf "$partial"
    fi
    echo "$qt"
    exit 0
}

if [[ -f $qt/lib/cmake/Qt6/qt.toolchain.cmake ]]; then
    finish
fi
mkdir -p "$cache"
rm -rf "$qt.partial"

if [[ -f $prebuilt ]]; then
    echo "Unpacking the prebuilt Qt for Windows into $cache" >&2
    echo "$prebuilt_sha256  $prebuilt" | sha256sum --check --quiet >&2
    mkdir -p "$qt.partial"
    tar -xJf "$prebuilt" -C "$qt.partial" --strip-components=1
    mv "$qt.partial" "$qt"
    finish
fi

echo "No prebuilt Qt for Windows at $prebuilt: building it from Debian's qt6-base (about an hour)" >&2
work=$cache/qt-build
rm -rf "$work"
mkdir -p "$work"
log=$work/build.log
echo "The build's log: $log" >&2
scripts/deps.sh xz-utils cmake ninja-build qt6-base-dev qt6-base-dev-tools \
    g++-mingw-w64-x86-64-posix mingw-w64-tools >&2

# The source package comes through a list of source archives of its own, so
# that the machine's apt configuration stays as it is.
apt_dir=$work/apt
mkdir -p "$apt_dir/parts" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
if [[ -f /etc/apt/sources.list.d/debian.sources ]]; then
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources >"$apt_dir/parts/debian-src.sources"
fi
if [[ -f /etc/apt/sources.list ]]; then
    sed -n 's/^deb /deb-src /p' /etc/apt/sources.list >"$apt_dir/parts/debian-src.list"
fi
apt_options=(-o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$apt_dir/parts"
    -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache")
(
    cd "$work"
    apt-get "${apt_options[@]}" -qq update
    apt-get "${apt_options[@]}" -qq source --download-only "qt6-base=$qt_source_version"
) >&2
tar -xJf "$work"/qt6-base_*.orig.tar.xz -C "$work"
source=$work/qtbase-everywhere-src-6.4.2

# Debian's source leaves out the Wintab headers (graphics tablets through the
# old Wintab API): the Windows platform plugins are built without that path.
# Pens still work through Windows' own pointer messages.
plugins=$source/src/plugins/platforms
condition='qt_internal_extend_target(\(QWindows\(Direct2D\)\?IntegrationPlugin\) CONDITION QT_FEATURE_tabletevent$'
sed -i "s|^$condition|& AND EXISTS \"\${QtBase_SOURCE_DIR}/src/3rdparty/wintab/wintab.h\"|" \
    "$plugins/windows/CMakeLists.txt" "$plugins/direct2d/CMakeLists.txt"
sed -i 's|^#if QT_CONFIG(tabletevent)$|#if QT_CONFIG(tabletevent) \&\& __has_include(<wintab.h>)|' \
    "$plugins/windows/qwindowscontext.cpp"
sed -i '10s|^#if QT_CONFIG(tabletevent)$|#if QT_CONFIG(tabletevent) \&\& __has_include(<wintab.h>)|' \
    "$plugins/windows/qwindowspointerhandler.cpp"
for file in windows/CMakeLists.txt direct2d/CMakeLists.txt windows/qwindowscontext.cpp \
    windows/qwindowspointerhandler.cpp; do
    grep -Eq 'wintab/wintab.h"|__has_include\(<wintab.h>\)' "$plugins/$file" ||
        { echo "The Wintab change did not apply to $file" >&2; exit 1; }
done

mkdir -p "$work/build"
(
    cd "$work/build"
    "$source/configure" -prefix "$qt.partial" -release -shared \
        -qt-host-path /usr -xplatform win32-g++ \
        -nomake tests -nomake examples -no-opengl -no-dbus -no-icu \
        -qt-zlib -qt-libpng -qt-libjpeg -qt-pcre -qt-harfbuzz -qt-freetype -qt-doubleconversion \
        -no-feature-network -no-feature-sql -no-feature-printsupport -no-feature-concurrent -no-feature-xml \
        -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    cmake --build . --parallel "$(nproc)"
    cmake --install .
) >"$log" 2>&1 || { echo "Building Qt failed; see $log" >&2; exit 1; }
cp "$toolchain" "$qt.partial/toolchain.cmake"
mv "$qt.partial" "$qt"
rm -rf "$work"
finish
