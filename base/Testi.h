// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Text from outside the program shown back to the user.
class Testi
{
public:
    // The text with every control character written as an escape ("\n", "\t",
    // "\r", else "\xHH" or "\u{HHHH}"), line and paragraph separators
    // included: echoed in a message it stays on one line and cannot drive a
    // terminal.
    static QString Visibile(const QString& testo);
    // A name for one line of a heading (a place's, in the sheets, the SVG,
    // the DXF): the text without control characters (C0 and C1, tabs and
    // line breaks with them), line and paragraph separators, U+FFFE, U+FFFF
    // and unpaired surrogates, none of which XML allows or a heading shows.
    static QString SoloStampabili(const QString& testo);
    // A name typed by the user made fit for a file name on any system:
    // letters and digits kept, every other run of characters one dash, at
    // most 40 characters ("San Donà di Piave" → "San-Donà-di-Piave").
    static QString PerNomeFile(const QString& testo);
    // "prefisso_Luogo_2026.pdf", or "prefisso_2026.pdf" for a place without a name.
    static QString NomeFileDiLuogo(const QString& prefisso, const QString& luogo, int anno, const QString& estensione);
};
