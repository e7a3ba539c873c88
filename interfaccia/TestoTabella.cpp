// SPDX-License-Identifier: GPL-3.0-or-later
#include "interfaccia/TestoTabella.h"

#include <QAbstractItemModel>

// Flattens the top level of a model into tab-separated text, reading each cell's display value. An
// angolo that is set, even to an empty string, adds the column of row headers to both the header
// line and the rows, so their fields stay aligned.
QString TestoTabella::Da(const QAbstractItemModel& modello, const std::optional<QString>& angolo)
{
    QStringList intestazioni;
    if (angolo)
        intestazioni << *angolo;
    for (int colonna = 0; colonna < modello.columnCount(); ++colonna)
        intestazioni << modello.headerData(colonna, Qt::Horizontal).toString();
    QString testo = intestazioni.join(QLatin1Char('\t')) + QLatin1Char('\n');
    for (int riga = 0; riga < modello.rowCount(); ++riga) {
        QStringList celle;
        if (angolo)
            celle << modello.headerData(riga, Qt::Vertical).toString();
        for (int colonna = 0; colonna < modello.columnCount(); ++colonna)
            celle << modello.index(riga, colonna).data().toString();
        testo += celle.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return testo;
}
