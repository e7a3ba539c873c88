#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a program built for Windows under Wine, without its debugging chatter,
# with the folders of EQT_DLL_WINE (this machine's paths, ':' between them) on
# its DLL path. Wine's prefix is WINEPREFIX's, as Wine's own default.
#   wine.sh PROGRAMMA.exe [ARGOMENTI...]
set -euo pipefail
export WINEDEBUG=${WINEDEBUG:--all}
percorso=
IFS=: read -r -a cartelle <<<"${EQT_DLL_WINE:-}"
for c in "${cartelle[@]}"; do
    [[ -n $c ]] && percorso+="${percorso:+;}Z:${c//\//\\}"
done
export WINEPATH="$percorso${WINEPATH:+;$WINEPATH}"
exec wine "$@"
