// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/Versione.h"

// Builds the version answer, EQT_VERSIONE joined in at compile time and only the licence
// translated.
QString Versione::Testo(const QString& programma)
{
    return QStringLiteral("%1 " EQT_VERSIONE "\n").arg(programma) +
           tr("Licenza: GPL-3.0-or-later (GNU GPL versione 3 o successiva), senza alcuna garanzia\n");
}
