// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

// equazione-tempo-grafico: the window's chart of an interval (or one of its
// teaching views: components, analemma, years compared), drawn by the
// same chart class and the same run, written to a PNG, SVG or PDF file
// without a window. A QApplication must exist.
class ProgrammaGrafico
{
    Q_DECLARE_TR_FUNCTIONS(ProgrammaGrafico)

public:
    // argomenti without the program's name. Returns the exit status: 0 done,
    // 1 the run or the file failed, 2 bad arguments. Nothing is left under the
    // output's name unless the file was written whole.
    static int Esegui(const QStringList& argomenti, std::FILE* uscita, std::FILE* errore);
};
