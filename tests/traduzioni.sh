#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The committed English translation is whole and current: lupdate run over the
# sources changes nothing in it, leaves no text untranslated and none whose
# source has gone.
#   traduzioni.sh LUPDATE CARTELLA...
set -euo pipefail
lupdate="$1"
shift
cd "$(dirname "$0")/.."
ts=traduzioni/equazione-tempo_en.ts
copia="$(mktemp --suffix=.ts)"
trap 'rm -f "$copia"' EXIT
cp "$ts" "$copia"
# The same options as the build's update_translations target.
"$lupdate" -silent -source-language it -target-language en -locations none -no-obsolete \
    "$@" -ts "$copia" 2>/dev/null
errori=0
if grep -n 'type="\(unfinished\|vanished\|obsolete\)"' "$copia"; then
    echo "texts without their English (translate them in $ts with Qt Linguist)" >&2
    errori=1
fi
if ! diff -u "$ts" "$copia"; then
    echo "$ts is behind the sources: cmake --build build --target update_translations" >&2
    errori=1
fi
((errori == 0)) && echo "every text has its English"
exit $errori
