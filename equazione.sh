#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing (Debian 12), builds, then starts the program
# ("avvia") or runs every test ("test"); or builds the programs for Windows,
# their portable zip and their installer ("windows [--fonti CARTELLA]").
set -euo pipefail
cd "$(dirname "$0")"

azione="${1:-}"
if [[ "$azione" == windows ]]; then
    shift
    exec windows/costruisci.sh "$@"
fi
if [[ "$azione" != avvia && "$azione" != test ]]; then
    echo "Uso: $0 avvia|test|windows [--fonti CARTELLA]" >&2
    exit 2
fi

# What the programs need to build and run; the tests and benchmarks need more.
pacchetti=(cmake g++ make pkg-config qt6-base-dev qt6-svg-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
           libqcustomplot-dev libqcustomplot2.1-qt6 libsleef-dev liberfa-dev
           fonts-liberation fonts-dejavu-core)
if [[ "$azione" == test ]]; then
    pacchetti+=(debhelper clang-format libgtest-dev libbenchmark-dev libdxflib-dev libnova-dev libswe-dev swe-standard-data poppler-utils desktop-file-utils appstream file dpkg-dev
               man-db)
fi
mancanti=()
for p in "${pacchetti[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || mancanti+=("$p")
done
if ((${#mancanti[@]})); then
    come_root=()
    ((EUID == 0)) || come_root=(sudo)
    "${come_root[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${come_root[@]}" apt-get install -y -qq --no-install-recommends "${mancanti[@]}"
fi

if [[ "$azione" == avvia ]]; then
    # Only the programs: a first start does not wait for the tests.
    cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DEQT_BENCHMARKS=OFF >/dev/null
    cmake --build build -j"$(nproc)" --target programmi
    exec ./build/app/equazione-tempo
fi
# EQT_OPZIONI_CMAKE adds options of CMake's (.ci/run: -DEQT_WERROR=ON).
# shellcheck disable=SC2086
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON -DEQT_BENCHMARKS=ON ${EQT_OPZIONI_CMAKE:-} >/dev/null
cmake --build build -j"$(nproc)"
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
