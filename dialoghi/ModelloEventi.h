// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "equazione/EventiEquazione.h"

#include <QAbstractTableModel>

#include <vector>

// The events as a table: "Curva", "Evento", "Data e ora", "Valore",
// "Incertezza". Sorting (through a proxy) goes by the instant, the value and
// the uncertainty, not by their text.
class ModelloEventi : public QAbstractTableModel
{
    Q_OBJECT

public:
    // The role that gives what a column sorts by.
    static constexpr int kRuoloOrdine = Qt::UserRole + 1;

    ModelloEventi(std::vector<EventiEquazione::Evento> eventi, QString nomeObliquita, QString nomePrecisa = QString(),
                  QObject* genitore = nullptr);

    int rowCount(const QModelIndex& genitore = QModelIndex()) const override;
    int columnCount(const QModelIndex& genitore = QModelIndex()) const override;
    QVariant data(const QModelIndex& indice, int ruolo = Qt::DisplayRole) const override;
    QVariant headerData(int sezione, Qt::Orientation orientamento, int ruolo = Qt::DisplayRole) const override;

    // Other events, the precise curve named anew (its scale may have changed).
    void Sostituisci(std::vector<EventiEquazione::Evento> altri, QString nomeCurvaPrecisa);

    const EventiEquazione::Evento& Evento(int riga) const { return eventi.at(static_cast<std::size_t>(riga)); }
    QString NomeCurva(EventiEquazione::Curva curva) const;
    // "± 5 s", "± 2 h 10 min"; empty where none was worked out.
    static QString Incertezza(double minuti);

private:
    std::vector<EventiEquazione::Evento> eventi;
    QString nomeObliquita;
    QString nomePrecisa;
};
