#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian packaging agrees with the project: the changelog's version is the
# project's, the source is native, the copyright file is machine-readable and
# GPL-3+, and every package the build needs is a Build-Depends.
#   debian.sh CARTELLA_SORGENTI VERSIONE
set -euo pipefail
cd "$1"
versione="$2"
head -n 1 debian/changelog | grep -qx "equazione-tempo ($versione) unstable; urgency=medium" ||
    { echo "debian/changelog non è alla versione $versione: $(head -n 1 debian/changelog)"; exit 1; }
grep -qx '3.0 (native)' debian/source/format || { echo "debian/source/format"; exit 1; }
grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' debian/copyright &&
    grep -qx 'License: GPL-3+' debian/copyright || { echo "debian/copyright"; exit 1; }
grep -q '^Build-Depends: debhelper-compat (= 13),' debian/control || { echo "debhelper-compat 13"; exit 1; }
# The programs' packages of equazione.sh, but the compiler and make (build-essential).
dipendenze="$(sed -n '/^Build-Depends:/,/^[A-Z]/p' debian/control)"
for pacchetto in $(sed -n '/^pacchetti=(/,/)/p' equazione.sh | tr -d '()' | sed 's/pacchetti=//'); do
    case "$pacchetto" in g++ | make | libqcustomplot2.1-qt6) continue ;; esac
    grep -qE "^( |Build-Depends: )*$pacchetto( |,|$)" <<<"$dipendenze" ||
        { echo "manca dalle Build-Depends: $pacchetto"; exit 1; }
done
echo "pacchetto Debian coerente"
