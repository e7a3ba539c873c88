#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# From a build of the programs for Windows: the portable folder (the four
# programs, every DLL they load but Windows' own, Qt's plugins, translations,
# icon, licence, LEGGIMI), its zip and the NSIS installer, in the build folder.
#   windows/pacchetti.sh COSTRUZIONE QT LIBRERIE
set -euo pipefail
costruzione=$(cd "$1" && pwd)
qt=$2
librerie=$3
radice=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=windows/comune.sh
source "$radice/windows/comune.sh"
versione=$(Versione "$radice")
nome=equazione-tempo-$versione-windows-x86_64
cartella=$costruzione/$nome
rm -rf "$cartella"
mkdir -p "$cartella"

cp "$costruzione/app/equazione-tempo.exe" "$costruzione/strumenti/equazione-tempo-tabella.exe" \
    "$costruzione/strumenti/equazione-tempo-grafico.exe" "$costruzione/strumenti/equazione-tempo-meridiana.exe" \
    "$cartella/"
# The window's platform, style and printers; the image formats the chart is
# saved in and the icons are read from (the tools draw with the window's
# platform too).
for plugin in platforms/qwindows.dll styles/qwindowsvistastyle.dll \
    imageformats/qsvg.dll imageformats/qico.dll imageformats/qjpeg.dll imageformats/qgif.dll \
    iconengines/qsvgicon.dll; do
    mkdir -p "$cartella/$(dirname "$plugin")"
    cp "$qt/plugins/$plugin" "$cartella/$plugin"
done
if [[ -d $qt/plugins/printsupport ]]; then
    cp -r "$qt/plugins/printsupport" "$cartella/"
fi

# Every DLL any of them loads, found among Qt's, the libraries' and mingw's
# runtime; the rest are Windows' own.
cerca=("$qt/bin" "$librerie/bin" "$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")"
    /usr/x86_64-w64-mingw32/lib)
declare -A visti=()
coda=()
while IFS= read -r -d '' f; do coda+=("$f"); done < <(find "$cartella" -name '*.exe' -print0 -o -name '*.dll' -print0)
while ((${#coda[@]})); do
    file=${coda[0]}
    coda=("${coda[@]:1}")
    while read -r dll; do
        [[ -n ${visti[$dll]:-} ]] && continue
        visti[$dll]=1
        for c in "${cerca[@]}"; do
            if [[ -f $c/$dll ]]; then
                cp "$c/$dll" "$cartella/"
                coda+=("$cartella/$dll")
                break
            fi
        done
    done < <(x86_64-w64-mingw32-objdump -p "$file" | sed -n 's/^\s*DLL Name: //p')
done

# Qt looks for its plugins beside the programs and for its own texts in
# translations\; Qt's Italian and English come from Debian's package.
mkdir -p "$cartella/translations"
cp /usr/share/qt6/translations/qtbase_it.qm /usr/share/qt6/translations/qtbase_en.qm "$cartella/translations/"
printf '[Paths]\r\nPrefix = .\r\nPlugins = .\r\nTranslations = translations\r\n' >"$cartella/qt.conf"
cp "$costruzione/pacchetto/icone/icona.ico" "$cartella/equazione-tempo.ico"
sed 's/$/\r/' "$radice/COPYING" >"$cartella/COPYING.txt"
sed -e "s/@VERSIONE@/$versione/g" -e 's/$/\r/' "$radice/windows/LEGGIMI.txt" >"$cartella/LEGGIMI.txt"

rm -f "$costruzione/$nome.zip"
(cd "$costruzione" && zip -qrX "$nome.zip" "$nome")

# The installer's lists: each file put, and each taken away, then its
# folders, the deepest first.
elenchi=$costruzione/nsis
mkdir -p "$elenchi"
{
    (cd "$cartella" && find . -type d | sort) | while read -r d; do
        d=${d#./}
        d=${d#.}
        echo "SetOutPath \"\$INSTDIR${d:+\\${d//\//\\}}\""
        (cd "$cartella/${d:-.}" && find . -maxdepth 1 -type f | sort) | while read -r f; do
            f=${f#./}
            echo "File \"$cartella/${d:+$d/}$f\""
        done
    done
    echo 'SetOutPath "$INSTDIR"'
} >"$elenchi/file-installati.nsh"
{
    (cd "$cartella" && find . -type f | sort) | while read -r f; do
        f=${f#./}
        echo "Delete \"\$INSTDIR\\${f//\//\\}\""
    done
    (cd "$cartella" && find . -mindepth 1 -type d | sort -r) | while read -r d; do
        d=${d#./}
        echo "RMDir \"\$INSTDIR\\${d//\//\\}\""
    done
} >"$elenchi/file-disinstallati.nsh"
makensis -V2 -DVERSIONE="$versione" -DCARTELLA="$cartella" -DELENCHI="$elenchi" \
    -DUSCITA="$costruzione/equazione-tempo-$versione-setup.exe" "$radice/windows/installatore.nsi"
du -sh "$costruzione/$nome.zip" "$costruzione/equazione-tempo-$versione-setup.exe"
