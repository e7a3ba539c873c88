// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

// equazione-tempo-meridiana: the mean-time noon mark of a place, as a table
// (CSV on standard output or in a file) or drawn to scale (SVG, DXF, PDF at
// 1:1 on A4 tiles). A QApplication must exist for the PDF.
class ProgrammaMeridiana
{
    Q_DECLARE_TR_FUNCTIONS(ProgrammaMeridiana)

public:
    // argomenti without the program's name. Returns the exit status: 0 done,
    // 1 the file could not be written, 2 bad arguments.
    static int Esegui(const QStringList& argomenti, std::FILE* uscita, std::FILE* errore);
};
