#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source, build file and script of the project names its licence in its
# first lines, and the licence's text is at the root.
#   licenza.sh CARTELLA_SORGENTI
set -euo pipefail
cd "$1"
[[ -f COPYING ]] && grep -q "GNU GENERAL PUBLIC LICENSE" COPYING && grep -q "Version 3, 29 June 2007" COPYING ||
    { echo "COPYING manca o non è la GPL 3"; exit 1; }
mancanti=0
while IFS= read -r -d '' file; do
    if ! head -n 2 "$file" | grep -q "SPDX-License-Identifier: GPL-3.0-or-later"; then
        echo "senza licenza: $file"
        mancanti=1
    fi
done < <(find . \( -path ./.git -o -path './build*' -o -path './obj-*' -o -path ./debian -o -path ./fuzz/corpus \) -prune -o \
             -type f \( -name '*.cpp' -o -name '*.h' -o -name CMakeLists.txt -o -name '*.sh' -o -name '*.1.in' \
                       -o -path ./.ci/run -o -path ./.ci/astro-aarch64 -o -path ./fuzz/esegui \) -print0)
exit "$mancanti"
