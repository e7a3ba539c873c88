#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The programs for Windows x86-64, cross-built on Debian 12 with mingw-w64.
#
# The libraries they link (Qt base and SVG, QCustomPlot, SLEEF, ERFA, and for
# the tests GoogleTest and libnova) are built once into a cache outside the
# tree, one folder per library and version, so that a second run builds none
# of them. Their sources come from Debian's source archive (apt-get source,
# through an apt configuration of this script's own: /etc/apt is left alone),
# else from a folder of upstream tarballs (--fonti, or EQT_FONTI_WINDOWS).
# Then the programs and the tests are built in build-windows/, which receives
# the portable folder's zip and the NSIS installer.
#
#   windows/costruisci.sh [--fonti CARTELLA]
set -euo pipefail
radice=$(cd "$(dirname "$0")/.." && pwd)
fonti_locali=${EQT_FONTI_WINDOWS:-}
while (($#)); do
    case "$1" in
    --fonti)
        fonti_locali=$2
        shift 2
        ;;
    *)
        echo "Uso: $0 [--fonti CARTELLA]" >&2
        exit 2
        ;;
    esac
done
[[ -z "$fonti_locali" ]] || fonti_locali=$(cd "$fonti_locali" && pwd)

# The versions Debian 12 ships: those the Debian build of the program links.
readonly QT=6.4.2 SLEEF=3.5.1 ERFA=2.0.0 QCUSTOMPLOT=2.1.0 GOOGLETEST=1.12.1 LIBNOVA=0.16

cache=${XDG_CACHE_HOME:-$HOME/.cache}/equazione-tempo/mingw-w64
qt_radice=$cache/qt-$QT
librerie=$cache/librerie
costruzione=$radice/build-windows
nproc=$(nproc)

# shellcheck source=windows/comune.sh
source "$radice/windows/comune.sh"

# The cross compiler and its tools, Debian's Qt host tools (moc, rcc, uic,
# lrelease) and Qt's own translations, the host build's packages (the icon is
# drawn by a host program), Wine to run the tests, NSIS, zip.
Installa cmake ninja-build pkg-config g++ g++-mingw-w64-x86-64-posix mingw-w64-tools binutils-mingw-w64-x86-64 \
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n \
    libqcustomplot-dev libsleef-dev liberfa-dev dpkg-dev xz-utils zip unzip nsis wine wine64

misura()
{
    local inizio=$SECONDS
    "$@"
    echo "== $1: $((SECONDS - inizio)) s" >&2
}

# --- Sources -----------------------------------------------------------------

# An apt configuration of this script's: the system's own mirrors, as source
# lines, with lists and downloads kept in the cache.
ConfigurazioneApt()
{
    local apt=$cache/apt
    # Once a run ($$ is the script's, in every subshell).
    [[ -f $apt/aggiornato.$$ ]] && { echo "$apt/apt.conf"; return; }
    mkdir -p "$apt/sources.list.d" "$apt/lists/partial" "$apt/archivi/archives/partial"
    rm -f "$apt"/sources.list.d/*
    local f n=0
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [[ -f $f ]] || continue
        sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f" >"$apt/sources.list.d/$((n++)).list"
    done
    for f in /etc/apt/sources.list.d/*.sources; do
        [[ -f $f ]] || continue
        sed 's/^Types:.*/Types: deb-src/' "$f" >"$apt/sources.list.d/$((n++)).sources"
    done
    cat >"$apt/apt.conf" <<EOF
Dir::Etc::SourceList "/dev/null";
Dir::Etc::SourceParts "$apt/sources.list.d";
Dir::State::Lists "$apt/lists";
Dir::Cache "$apt/archivi";
Debug::NoLocking "true";
APT::Sandbox::User "$(id -un)";
EOF
    # A mirror without sources is no error here: the tarballs' folder may have them.
    APT_CONFIG=$apt/apt.conf apt-get update -qq >&2 || true
    rm -f "$apt"/aggiornato.*
    touch "$apt/aggiornato.$$"
    echo "$apt/apt.conf"
}

# Fonte PACCHETTO VERSIONE TARBALL: the unpacked source of Debian's source
# package PACCHETTO at upstream VERSIONE (with Debian's patches), else of the
# upstream TARBALL from the folder of sources; prints its folder.
Fonte()
{
    local pacchetto=$1 versione=$2 tarball=$3
    local cartella=$cache/sorgenti/$pacchetto-$versione
    if [[ ! -f $cartella/.pronta ]]; then
        rm -rf "$cartella"
        mkdir -p "$cache/sorgenti/scaricati"
        local dsc
        dsc=$(ls "$cache/sorgenti/scaricati/${pacchetto}_${versione}"[+-~]*.dsc 2>/dev/null | head -n 1 || true)
        if [[ -z $dsc ]]; then
            local conf
            conf=$(ConfigurazioneApt)
            # A mirror that lists the package but serves none of its files
            # leaves a lone .dsc behind: gone, so that the tarball is used.
            (cd "$cache/sorgenti/scaricati" && APT_CONFIG=$conf apt-get source -qq --download-only "$pacchetto" >&2) ||
                rm -f "$cache/sorgenti/scaricati/${pacchetto}_"*
            dsc=$(ls "$cache/sorgenti/scaricati/${pacchetto}_${versione}"[+-~]*.dsc 2>/dev/null | head -n 1 || true)
        fi
        if [[ -n $dsc ]]; then
            dpkg-source --no-check -x "$dsc" "$cartella" >&2
        elif [[ -n $fonti_locali && -f $fonti_locali/$tarball ]]; then
            if [[ -f $fonti_locali/SHA256SUMS ]]; then
                (cd "$fonti_locali" && grep " $tarball\$" SHA256SUMS | sha256sum -c --quiet -) >&2
            fi
            mkdir -p "$cartella"
            tar -xf "$fonti_locali/$tarball" -C "$cartella" --strip-components=1
        else
            echo "Nessuna sorgente di $pacchetto $versione: né apt-get source né $tarball in ${fonti_locali:-(--fonti)}" >&2
            return 1
        fi
        touch "$cartella/.pronta"
    fi
    echo "$cartella"
}

# --- The libraries, each once --------------------------------------------------

# The toolchain lives in the cache, where Qt's own toolchain file finds it.
mkdir -p "$cache"
cmp -s "$radice/windows/mingw64.cmake" "$cache/mingw64.cmake" || cp "$radice/windows/mingw64.cmake" "$cache/mingw64.cmake"

Costruito() { [[ -f $1/.$2 ]]; }
Fatto() { touch "$1/.$2"; }

# Cmake TOOLCHAIN SOURCE PREFIX BUILD_FOLDER [OPTIONS...]: configures, builds
# and installs one library, its log beside the build folder, which then goes.
Cmake()
{
    local toolchain=$1 sorgente=$2 destinazione=$3 cartella=$4
    shift 4
    rm -rf "$cartella"
    cmake -G Ninja -S "$sorgente" -B "$cartella" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DEQT_RADICI_MINGW="$qt_radice;$librerie" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$destinazione" "$@" >"$cartella.log"
    cmake --build "$cartella" -j"$nproc" >>"$cartella.log"
    cmake --install "$cartella" >>"$cartella.log"
    rm -rf "$cartella"
}
# On the plain toolchain; a Qt module on the Qt just built, installed beside it.
CmakeCross() { Cmake "$cache/mingw64.cmake" "$@"; }
CmakeQt() { Cmake "$qt_radice/lib/cmake/Qt6/qt.toolchain.cmake" "$1" "$qt_radice" "${@:2}"; }

# Qt base with Debian's own host tools (no host build of Qt); the bundled
# zlib, PCRE2, libpng, libjpeg, FreeType and HarfBuzz. Debian's source has no
# tablet header (wintab.h): no tablet events. OpenGL stays: 6.4.2's Windows
# platform plugin does not build without it.
QtBase()
{
    local sorgente
    sorgente=$(Fonte qt6-base "$QT" qtbase-everywhere-src-$QT.tar.xz)
    # Without Direct2D (its plugin is not needed) Qt Gui leaves out the
    # DirectWrite font engine and font database, which the Windows print
    # engine and platform plugin still call: they use GDI's instead.
    sed -i -e 's/^#if QT_CONFIG(directwrite)$/#if QT_CONFIG(directwrite) \&\& QT_CONFIG(direct2d)/' \
        -e 's/^#if QT_CONFIG(directwrite3)$/#if QT_CONFIG(directwrite3) \&\& QT_CONFIG(direct2d)/' \
        "$sorgente/src/printsupport/platform/windows/qprintengine_win.cpp" \
        "$sorgente/src/plugins/platforms/windows/qwindowsintegration.cpp"
    mkdir -p "$qt_radice"
    CmakeCross "$sorgente" "$qt_radice" "$cache/costruzione-qtbase" \
        "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" "-DCMAKE_C_FLAGS_RELEASE=-O2 -DNDEBUG" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake -DBUILD_SHARED_LIBS=ON \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF \
        -DFEATURE_tabletevent=OFF -DFEATURE_direct2d=OFF -DFEATURE_testlib=OFF -DFEATURE_concurrent=OFF \
        -DFEATURE_xml=OFF -DFEATURE_system_zlib=OFF -DFEATURE_icu=OFF -DINPUT_openssl=no
    Fatto "$qt_radice" qtbase-$QT
}

QtSvg()
{
    local sorgente
    sorgente=$(Fonte qt6-svg "$QT" qtsvg-everywhere-src-$QT.tar.xz)
    CmakeQt "$sorgente" "$cache/costruzione-qtsvg" "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" -DQT_BUILD_EXAMPLES=OFF \
        -DQT_BUILD_TESTS=OFF
    Fatto "$qt_radice" qtsvg-$QT
}

# SLEEF generates part of its sources with programs of its own: those are
# built for this machine first. The library is static, the vector kernels as
# the Debian build chooses them for x86-64.
Sleef()
{
    local sorgente
    sorgente=$(Fonte sleef "$SLEEF" sleef-$SLEEF.tar.xz)
    # sleef.h is put together with cmd's "type" when the target is Windows,
    # though the build runs here; and mingw's header is windows.h, lower case.
    sed -i 's/^if((MSVC OR MINGW AND WIN32) OR SLEEF_CLANG_ON_WINDOWS)$/if(CMAKE_HOST_WIN32)/' "$sorgente/src/libm/CMakeLists.txt"
    sed -i 's/<Windows.h>/<windows.h>/' "$sorgente/src/common/arraymap.c"
    local nativa=$cache/costruzione-sleef-nativa
    rm -rf "$nativa"
    cmake -G Ninja -S "$sorgente" -B "$nativa" -DBUILD_TESTS=OFF -DBUILD_DFT=OFF -DBUILD_GNUABI_LIBS=OFF \
        -DBUILD_SHARED_LIBS=OFF >"$nativa.log"
    cmake --build "$nativa" -j"$nproc" >>"$nativa.log"
    CmakeCross "$sorgente" "$librerie" "$cache/costruzione-sleef" -DNATIVE_BUILD_DIR="$nativa" \
        -DBUILD_TESTS=OFF -DBUILD_DFT=OFF -DBUILD_GNUABI_LIBS=OFF -DBUILD_SHARED_LIBS=OFF
    rm -rf "$nativa"
    mkdir -p "$librerie/lib/pkgconfig"
    cat >"$librerie/lib/pkgconfig/sleef.pc" <<EOF
prefix=$librerie
Name: sleef
Description: SIMD Library for Evaluating Elementary Functions (static)
Version: $SLEEF
Libs: -L\${prefix}/lib -lsleef
Cflags: -I\${prefix}/include -DSLEEF_STATIC_LIBS
EOF
    Fatto "$librerie" sleef-$SLEEF
}

# The C files of a source's src/ but those matching the patterns given,
# compiled in parallel into a fresh folder of objects.
OggettiC()
{
    local sorgente=$1 oggetti=$2
    shift 2
    rm -rf "$oggetti"
    mkdir -p "$oggetti"
    local c nome modello escluso
    for c in "$sorgente"/src/*.c; do
        nome=$(basename "$c")
        escluso=
        for modello in "$@"; do
            # shellcheck disable=SC2053
            [[ $nome == $modello ]] && escluso=1
        done
        [[ -n $escluso ]] || echo "$c"
    done | xargs -P "$nproc" -I{} sh -c 'x86_64-w64-mingw32-gcc-posix -O2 -I"$3/src" -c "$1" -o "$2/$(basename "$1" .c).o"' \
        _ {} "$oggetti" "$sorgente"
}

# A folder of objects made into a static library, and let go.
Archivio()
{
    local oggetti=$1 libreria=$2
    rm -f "$libreria"
    x86_64-w64-mingw32-ar rcs "$libreria" "$oggetti"/*.o
    rm -rf "$oggetti"
}

# ERFA's C files, with the flags of Debian's build, as a static library.
Erfa()
{
    local sorgente
    sorgente=$(Fonte erfa "$ERFA" erfa-$ERFA.tar.gz)
    local oggetti=$cache/costruzione-erfa
    mkdir -p "$librerie/lib/pkgconfig" "$librerie/include"
    OggettiC "$sorgente" "$oggetti" 't_erfa_c*.c' erfaversion.c
    # The version's file, with what configure would have put in config.h.
    local sofa
    sofa=$(sed -n 's/^AC_DEFINE(\[SOFA_VERSION\], \["\([0-9]*\)"\].*/\1/p' "$sorgente/configure.ac")
    local parti=(${ERFA//./ })
    x86_64-w64-mingw32-gcc-posix -O2 -DPACKAGE_VERSION="\"$ERFA\"" -DPACKAGE_VERSION_MAJOR="${parti[0]}" \
        -DPACKAGE_VERSION_MINOR="${parti[1]}" -DPACKAGE_VERSION_MICRO="${parti[2]}" -DSOFA_VERSION="\"$sofa\"" \
        -c "$sorgente/src/erfaversion.c" -o "$oggetti/erfaversion.o"
    Archivio "$oggetti" "$librerie/lib/liberfa.a"
    cp "$sorgente"/src/erfa.h "$sorgente"/src/erfam.h "$sorgente"/src/erfaextra.h "$librerie/include/"
    cat >"$librerie/lib/pkgconfig/erfa.pc" <<EOF
prefix=$librerie
Name: erfa
Description: Essential Routines for Fundamental Astronomy (static)
Version: $ERFA
Libs: -L\${prefix}/lib -lerfa
Cflags: -I\${prefix}/include
EOF
    Fatto "$librerie" erfa-$ERFA
}

QCustomPlot()
{
    local sorgente
    sorgente=$(Fonte qcustomplot "$QCUSTOMPLOT" qcustomplot-$QCUSTOMPLOT.tar.gz)
    CmakeCross "$sorgente" "$librerie" "$cache/costruzione-qcustomplot" -DUSE_QT_VERSION=6
    Fatto "$librerie" qcustomplot-$QCUSTOMPLOT-qt-$QT
}

GoogleTest()
{
    local sorgente
    sorgente=$(Fonte googletest "$GOOGLETEST" googletest-$GOOGLETEST.tar.gz)
    CmakeCross "$sorgente" "$librerie" "$cache/costruzione-googletest" -DBUILD_GMOCK=OFF -Dgtest_disable_pthreads=OFF
    Fatto "$librerie" googletest-$GOOGLETEST
}

# libnova, the tests' second model of the Sun: its C files but julian_day.c,
# which forces a 32-bit time_t that 64-bit Windows refuses and which the
# tests do not call.
Libnova()
{
    local sorgente
    sorgente=$(Fonte libnova "$LIBNOVA" libnova-$LIBNOVA.tar.gz)
    local oggetti=$cache/costruzione-libnova
    mkdir -p "$librerie/lib" "$librerie/include"
    OggettiC "$sorgente" "$oggetti" julian_day.c
    Archivio "$oggetti" "$librerie/lib/libnova.a"
    rm -rf "$librerie/include/libnova"
    cp -r "$sorgente/src/libnova" "$librerie/include/libnova"
    Fatto "$librerie" libnova-$LIBNOVA
}

mkdir -p "$librerie"
Costruito "$qt_radice" qtbase-$QT || misura QtBase
Costruito "$qt_radice" qtsvg-$QT || misura QtSvg
Costruito "$librerie" sleef-$SLEEF || misura Sleef
Costruito "$librerie" erfa-$ERFA || misura Erfa
Costruito "$librerie" qcustomplot-$QCUSTOMPLOT-qt-$QT || misura QCustomPlot
Costruito "$librerie" googletest-$GOOGLETEST || misura GoogleTest
Costruito "$librerie" libnova-$LIBNOVA || misura Libnova

# --- The programs -------------------------------------------------------------

Programmi()
{
    # The icon is drawn by a program of this machine's.
    local ospite=$costruzione/ospite
    cmake -S "$radice" -B "$ospite" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DEQT_BENCHMARKS=OFF >/dev/null
    cmake --build "$ospite" --target genera-icone >/dev/null
    # shellcheck disable=SC2086
    cmake -G Ninja -S "$radice" -B "$costruzione" -DCMAKE_TOOLCHAIN_FILE="$qt_radice/lib/cmake/Qt6/qt.toolchain.cmake" \
        -DEQT_RADICI_MINGW="$librerie" -DEQT_GENERA_ICONE="$ospite/pacchetto/genera-icone" -DCMAKE_BUILD_TYPE=Release \
        -DBUILD_TESTING=ON -DEQT_BENCHMARKS=OFF ${EQT_OPZIONI_CMAKE:-} >/dev/null
    cmake --build "$costruzione" -j"$nproc"
}
misura Programmi
misura "$radice/windows/pacchetti.sh" "$costruzione" "$qt_radice" "$librerie"
