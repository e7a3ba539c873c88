// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

// A value of the equation of time as people read it: signed whole minutes and
// seconds, rounded to the second, half a second away from zero.
class MinutiSecondi
{
    Q_DECLARE_TR_FUNCTIONS(MinutiSecondi)

public:
    static constexpr const char16_t* kMeno = u"\u2212";

    // The sign the program writes before a number: the minus sign (U+2212,
    // not the hyphen) for a negative value, "+" for a positive one when conPiu,
    // nothing for zero.
    static QString Segno(double valore, bool conPiu = true);
    // Whole seconds of a value in minutes, rounded half away from zero.
    static long long Secondi(double minuti);
    // "+14 min 16 s", "−16 min 28 s"; "0 min 0 s" has no sign.
    static QString Testo(double minuti);
    // The same without its sign: "14 min 16 s".
    static QString Assoluto(double minuti);
};
