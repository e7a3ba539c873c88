#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What the Windows scripts share; sourced.

# Installa PACKAGE...: the Debian packages not yet installed, as root or with sudo.
Installa()
{
    local mancanti=() p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || mancanti+=("$p")
    done
    if ((${#mancanti[@]})); then
        local come_root=()
        ((EUID == 0)) || come_root=(sudo)
        "${come_root[@]}" apt-get update -qq
        DEBIAN_FRONTEND=noninteractive "${come_root[@]}" apt-get install -y -qq --no-install-recommends "${mancanti[@]}"
    fi
}

# The project's version, from the top CMakeLists.txt of the tree at $1.
Versione()
{
    sed -n 's/^project(EquazioneDelTempo VERSION \([0-9.]*\).*/\1/p' "$1/CMakeLists.txt"
}
