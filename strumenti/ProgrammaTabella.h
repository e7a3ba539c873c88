// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

// equazione-tempo-tabella: the equation of time of every day of an interval,
// as CSV, computed by the same run as the window's "Calcola".
class ProgrammaTabella
{
    Q_DECLARE_TR_FUNCTIONS(ProgrammaTabella)

public:
    // argomenti without the program's name. Returns the exit status: 0 done,
    // 1 the run or the output failed, 2 bad arguments (nothing written to uscita).
    static int Esegui(const QStringList& argomenti, std::FILE* uscita, std::FILE* errore);
};
