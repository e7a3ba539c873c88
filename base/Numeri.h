// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>

#include <optional>
#include <string>

// Text to number conversions for what the user types.
class Numeri
{
public:
    // A decimal number with the locale's decimal separator; group separators
    // are refused ("1.234" is no number under Italian settings), and so is every
    // text whose value is not finite ("inf", "nan", "1e309"). A number too small
    // for a double reads as the nearest one, a subnormal or zero ("1e-400").
    static std::optional<double> Decimale(const QString& testo, const QLocale& locale = QLocale());

    // A decimal number with a point or a comma, whatever the regional settings
    // (what our own dialogs and the tools accept: "11.2558" and "11,2558"
    // alike); otherwise as Decimale.
    static std::optional<double> DecimalePuntoOVirgola(const QString& testo);
    // The same, from minimo to massimo, both included; nothing otherwise.
    static std::optional<double> DecimalePuntoOVirgolaEntro(const QString& testo, double minimo, double massimo);

    // Empty text or a lone sign: a number not typed yet, which the obliquity
    // box lets pass and the run reads as 0.
    static bool NumeroAppenaIniziato(const QString& testo);

    // The shortest text, with a point, that reads back to the same double:
    // how the tools and the drawings write their numbers.
    static std::string Breve(double valore);
    // The same digits in the regional form ("11,3426" under Italian settings),
    // never in exponent form: how headings show the user's numbers.
    static QString Regionale(double valore);

    // A whole number that fits an int: an optional minus sign, then decimal digits.
    static std::optional<int> Intero(const QString& testo);
};
