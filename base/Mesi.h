// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// The names of the months in the program's language, in the three lengths the
// program shows them: "Gennaio" (the date dialog's list, the plaque's rows),
// "gen" (the charts' axes and hover texts), "G" (the noon mark's dates); and
// "marzo" within a sentence ("cambio ora: 25-31 marzo").
// mese runs from 1 to 12; a value outside is taken as the nearest month.
class Mesi
{
    Q_DECLARE_TR_FUNCTIONS(Mesi)

public:
    static QString Nome(int mese);
    static QStringList Nomi();
    static QString Breve(int mese);
    static QString Iniziale(int mese);
    static QString NelTesto(int mese);
};
