#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows build under Wine, on a display of its own (Xvfb), in a Wine
# prefix of its own: the
# suites built for Windows; the tools' outputs byte for byte against this
# machine's build (the table, the events, the noon mark for New York); a run of
# each program; the installer into the fresh prefix, for one user and for all,
# and the uninstaller, which leaves nothing of the program but the user's own
# settings.
#   windows/prova.sh COSTRUZIONE_WINDOWS COSTRUZIONE_DEBIAN
set -euo pipefail
# Wine's windows need a display, even for the tests: one of the script's own.
# shellcheck source=windows/comune.sh
source "$(dirname "$0")/comune.sh"
if [[ -z ${EQT_PROVA_SCHERMO:-} ]]; then
    Installa xvfb xauth wine wine64
    EQT_PROVA_SCHERMO=1 exec xvfb-run -a -s "-noreset -screen 0 1280x1024x24" "$0" "$@"
fi
win=$(cd "$1" && pwd)
deb=$(cd "$2" && pwd)
radice=$(cd "$(dirname "$0")/.." && pwd)
versione=$(Versione "$radice")
portatile=$win/equazione-tempo-$versione-windows-x86_64
lavoro=$(mktemp -d)
export WINEPREFIX=$lavoro/prefisso WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# The same language on both sides: English, the one every machine has.
export LC_ALL=C.UTF-8 LANG=C.UTF-8
trap 'wineserver -k 2>/dev/null || true; rm -rf "$lavoro"' EXIT
inizio=$SECONDS
wineboot -i >/dev/null 2>&1
wineserver -w
echo "prefisso di Wine pronto in $((SECONDS - inizio)) s"

# 1. The suites.
(cd "$win" && ctest --output-on-failure -j"$(nproc)")

# 2. The same outputs as on Debian. Wine's programs get Windows paths.
W() { wine "$portatile/$1.exe" "${@:2}"; }
Finestre() { winepath -w "$1"; }
errori=0
Confronta()
{
    local nome=$1
    if cmp -s "$lavoro/debian-$nome" "$lavoro/windows-$nome"; then
        echo "uguale: $nome ($(wc -c <"$lavoro/debian-$nome") byte)"
    else
        echo "DIVERSO: $nome"
        diff <(head -c 2000 "$lavoro/debian-$nome") <(head -c 2000 "$lavoro/windows-$nome") | head -n 10 || true
        errori=1
    fi
}
tabella=("--inizio 1582-10-01 --fine 1582-10-31" "--inizio 2003-01-01 --fine 2003-12-31"
    "--inizio 2003-01-01 --fine 2003-12-31 --eventi --precisa")
for i in "${!tabella[@]}"; do
    # shellcheck disable=SC2086
    "$deb/strumenti/equazione-tempo-tabella" ${tabella[$i]} >"$lavoro/debian-tabella-$i.csv"
    # shellcheck disable=SC2086
    W equazione-tempo-tabella ${tabella[$i]} >"$lavoro/windows-tabella-$i.csv"
    Confronta "tabella-$i.csv"
done
# New York's wall, in a folder with a name of a user's ("Niccolò").
mkdir -p "$lavoro/Niccolò"
meridiana=(--latitudine 40.7128 --longitudine -74.0060 --fuso America/New_York --altezza 150 --parete 20
    --anno-medio 2026 --ore 12:00,13:00 --localita "New York")
for formato in csv svg dxf; do
    "$deb/strumenti/equazione-tempo-meridiana" "${meridiana[@]}" --uscita "$lavoro/debian-meridiana.$formato"
    W equazione-tempo-meridiana "${meridiana[@]}" --uscita "$(Finestre "$lavoro/Niccolò/meridiana.$formato")"
    mv "$lavoro/Niccolò/meridiana.$formato" "$lavoro/windows-meridiana.$formato"
    Confronta "meridiana.$formato"
done
if grep -lq $'\r' "$lavoro"/windows-*; then
    echo "un ritorno a capo di Windows: $(grep -l $'\r' "$lavoro"/windows-*)"
    errori=1
fi

# 3. Each program starts and answers; the chart tool draws a PNG.
for programma in equazione-tempo equazione-tempo-tabella equazione-tempo-grafico equazione-tempo-meridiana; do
    W "$programma" --version | grep -q "GPL-3.0-or-later" || { echo "$programma --version"; errori=1; }
done
W equazione-tempo-grafico --inizio 2003-01-01 --fine 2003-12-31 \
    --uscita "$(Finestre "$lavoro/Niccolò/grafico.png")"
[[ $(head -c 8 "$lavoro/Niccolò/grafico.png" | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]] ||
    { echo "grafico.png non è un PNG"; errori=1; }

# 4. The installer for one user, then its uninstaller.
wine "$win/equazione-tempo-$versione-setup.exe" /S
wineserver -w
utente=$(wine cmd /c echo %USERNAME% 2>/dev/null | tr -d '\r')
chiave='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\EquazioneTempo'
# Where a user's programs go (Programs in the user's local AppData), as the
# installer wrote it down.
installata=$(wine reg query "$chiave" /v InstallLocation 2>/dev/null | tr -d '\r' |
    sed -n 's/^ *InstallLocation *REG_SZ *//p')
[[ -n $installata ]] && installata=$(winepath -u "$installata")
menu="$WINEPREFIX/drive_c/users/$utente/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Equazione del Tempo.lnk"
[[ $installata == */AppData/Local/Programs/Equazione\ del\ Tempo && -f $installata/equazione-tempo.exe &&
    -f $installata/platforms/qwindows.dll ]] ||
    { echo "installazione mancante in $installata"; errori=1; }
[[ -f $menu ]] || { echo "voce del menu Start mancante: $menu"; errori=1; }
wine "$installata/equazione-tempo-tabella.exe" --version | grep -q "GPL-3.0-or-later" ||
    { echo "il programma installato non parte"; errori=1; }
# The user's own settings, which the uninstaller leaves.
wine reg add 'HKCU\EquazioneTempo.ini\Orvana' /v Left /t REG_SZ /d 120 /f >/dev/null
wine "$installata/disinstalla.exe" /S
wineserver -w
[[ ! -e $installata ]] || { echo "restano file: $(find "$installata" | head)"; errori=1; }
[[ ! -e $menu ]] || { echo "resta la voce del menu Start"; errori=1; }
! wine reg query "$chiave" >/dev/null 2>&1 || { echo "resta la chiave di disinstallazione"; errori=1; }
wine reg query 'HKCU\EquazioneTempo.ini\Orvana' /v Left | grep -q 'REG_SZ.*120' ||
    { echo "la disinstallazione ha toccato le impostazioni dell'utente"; errori=1; }
# 5. For all users: Program Files, the common Start menu, the machine's key.
wine "$win/equazione-tempo-$versione-setup.exe" /S /AllUsers
wineserver -w
tutti='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\EquazioneTempo'
programmi="$WINEPREFIX/drive_c/Program Files/Equazione del Tempo"
menu_comune="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Equazione del Tempo.lnk"
[[ -f $programmi/equazione-tempo.exe && -f $menu_comune ]] && wine reg query "$tutti" >/dev/null 2>&1 ||
    { echo "installazione per tutti mancante"; errori=1; }
wine "$programmi/disinstalla.exe" /S /AllUsers
wineserver -w
[[ ! -e $programmi && ! -e $menu_comune ]] && ! wine reg query "$tutti" >/dev/null 2>&1 ||
    { echo "la disinstallazione per tutti lascia qualcosa"; errori=1; }
((errori == 0)) && echo "Windows sotto Wine: tutto come su Debian"
exit "$errori"
