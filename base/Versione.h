// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

// What every program answers to --version: its name and the project's version,
// then its licence in one line.
class Versione
{
    Q_DECLARE_TR_FUNCTIONS(Versione)

public:
    // "equazione-tempo-tabella 1.0\nLicenza: GPL-3.0-or-later (...)\n", the
    // licence line in the program's language.
    static QString Testo(const QString& programma);
};
