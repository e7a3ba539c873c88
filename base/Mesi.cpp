// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/Mesi.h"

#include <algorithm>

namespace {

const char* const kNomi[] = {
    QT_TRANSLATE_NOOP("Mesi", "Gennaio"), QT_TRANSLATE_NOOP("Mesi", "Febbraio"), QT_TRANSLATE_NOOP("Mesi", "Marzo"),
    QT_TRANSLATE_NOOP("Mesi", "Aprile"),  QT_TRANSLATE_NOOP("Mesi", "Maggio"),   QT_TRANSLATE_NOOP("Mesi", "Giugno"),
    QT_TRANSLATE_NOOP("Mesi", "Luglio"),  QT_TRANSLATE_NOOP("Mesi", "Agosto"),   QT_TRANSLATE_NOOP("Mesi", "Settembre"),
    QT_TRANSLATE_NOOP("Mesi", "Ottobre"), QT_TRANSLATE_NOOP("Mesi", "Novembre"), QT_TRANSLATE_NOOP("Mesi", "Dicembre")};

const char* const kBrevi[] = {
    QT_TRANSLATE_NOOP("Mesi", "gen"), QT_TRANSLATE_NOOP("Mesi", "feb"), QT_TRANSLATE_NOOP("Mesi", "mar"),
    QT_TRANSLATE_NOOP("Mesi", "apr"), QT_TRANSLATE_NOOP("Mesi", "mag"), QT_TRANSLATE_NOOP("Mesi", "giu"),
    QT_TRANSLATE_NOOP("Mesi", "lug"), QT_TRANSLATE_NOOP("Mesi", "ago"), QT_TRANSLATE_NOOP("Mesi", "set"),
    QT_TRANSLATE_NOOP("Mesi", "ott"), QT_TRANSLATE_NOOP("Mesi", "nov"), QT_TRANSLATE_NOOP("Mesi", "dic")};

// Each initial with its month named for the translator: "G" is both January and June.
const char* const kIniziali[][2] = {
    QT_TRANSLATE_NOOP3("Mesi", "G", "gennaio"),   QT_TRANSLATE_NOOP3("Mesi", "F", "febbraio"),
    QT_TRANSLATE_NOOP3("Mesi", "M", "marzo"),     QT_TRANSLATE_NOOP3("Mesi", "A", "aprile"),
    QT_TRANSLATE_NOOP3("Mesi", "M", "maggio"),    QT_TRANSLATE_NOOP3("Mesi", "G", "giugno"),
    QT_TRANSLATE_NOOP3("Mesi", "L", "luglio"),    QT_TRANSLATE_NOOP3("Mesi", "A", "agosto"),
    QT_TRANSLATE_NOOP3("Mesi", "S", "settembre"), QT_TRANSLATE_NOOP3("Mesi", "O", "ottobre"),
    QT_TRANSLATE_NOOP3("Mesi", "N", "novembre"),  QT_TRANSLATE_NOOP3("Mesi", "D", "dicembre"),
};

// Within a sentence: lower case in Italian, capitalised in English.
const char* const kNelTesto[][2] = {
    QT_TRANSLATE_NOOP3("Mesi", "gennaio", "nel testo"),   QT_TRANSLATE_NOOP3("Mesi", "febbraio", "nel testo"),
    QT_TRANSLATE_NOOP3("Mesi", "marzo", "nel testo"),     QT_TRANSLATE_NOOP3("Mesi", "aprile", "nel testo"),
    QT_TRANSLATE_NOOP3("Mesi", "maggio", "nel testo"),    QT_TRANSLATE_NOOP3("Mesi", "giugno", "nel testo"),
    QT_TRANSLATE_NOOP3("Mesi", "luglio", "nel testo"),    QT_TRANSLATE_NOOP3("Mesi", "agosto", "nel testo"),
    QT_TRANSLATE_NOOP3("Mesi", "settembre", "nel testo"), QT_TRANSLATE_NOOP3("Mesi", "ottobre", "nel testo"),
    QT_TRANSLATE_NOOP3("Mesi", "novembre", "nel testo"),  QT_TRANSLATE_NOOP3("Mesi", "dicembre", "nel testo"),
};

std::size_t Indice(int mese)
{
    return static_cast<std::size_t>(std::clamp(mese, 1, 12) - 1);
}

} // namespace

QString Mesi::Nome(int mese)
{
    return tr(kNomi[Indice(mese)]);
}

QStringList Mesi::Nomi()
{
    QStringList nomi;
    for (int mese = 1; mese <= 12; ++mese)
        nomi << Nome(mese);
    return nomi;
}

QString Mesi::Breve(int mese)
{
    return tr(kBrevi[Indice(mese)]);
}

QString Mesi::Iniziale(int mese)
{
    return tr(kIniziali[Indice(mese)][0], kIniziali[Indice(mese)][1]);
}

QString Mesi::NelTesto(int mese)
{
    return tr(kNelTesto[Indice(mese)][0], kNelTesto[Indice(mese)][1]);
}
