#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The layers include downwards only: each folder may name in its includes
# itself and the folders listed for it, never one above it.
set -euo pipefail
cd "$(dirname "$0")/.."

declare -A ammessi=(
    [astro]="astro"
    [base]="base"
    [calcolo]="astro base calcolo"
    [grafico]="astro base calcolo grafico"
    [interfaccia]="astro base calcolo grafico interfaccia"
    [dialogs]="astro base calcolo grafico interfaccia dialogs"
    [app]="astro base calcolo grafico interfaccia dialogs app"
    [tools]="astro base calcolo grafico tools"
)
errori=0
for cartella in "${!ammessi[@]}"; do
    while IFS=: read -r file riga testo; do
        incluso=$(sed -E 's/.*#include "([^/"]+)\/.*/\1/' <<<"$testo")
        if [[ " ${ammessi[$cartella]} " != *" $incluso "* ]]; then
            echo "$file:$riga: $cartella/ includes $incluso/" >&2
            errori=$((errori + 1))
        fi
    done < <(grep -Hn '^#include "[^"]*/' "$cartella"/*.cpp "$cartella"/*.h || true)
done
# The astronomy links no Qt.
if grep -Hn '^#include <Q' astro/*.cpp astro/*.h; then
    errori=$((errori + 1))
fi
# The computations take no locale and no widget.
if grep -Hn '^#include <\(QLocale\|QWidget\|QtWidgets\)' calcolo/*.cpp calcolo/*.h; then
    errori=$((errori + 1))
fi
((errori == 0)) && echo "every include goes down the layers"
exit $((errori > 0))
