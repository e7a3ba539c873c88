// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialoghi/ModelloEventi.h"

#include "equazione/MinutiSecondi.h"

#include <utility>

ModelloEventi::ModelloEventi(std::vector<EventiEquazione::Evento> eventi, QString nomeObliquita, QObject* genitore)
    : QAbstractTableModel(genitore), eventi(std::move(eventi)), nomeObliquita(std::move(nomeObliquita))
{
}

int ModelloEventi::rowCount(const QModelIndex& genitore) const
{
    return genitore.isValid() ? 0 : static_cast<int>(eventi.size());
}

int ModelloEventi::columnCount(const QModelIndex& genitore) const
{
    return genitore.isValid() ? 0 : 4;
}

QString ModelloEventi::NomeCurva(EventiEquazione::Curva curva) const
{
    return curva == EventiEquazione::Curva::Equazione ? tr("Equazione del tempo") : nomeObliquita;
}

QVariant ModelloEventi::data(const QModelIndex& indice, int ruolo) const
{
    if (!indice.isValid() || indice.row() >= rowCount())
        return {};
    const EventiEquazione::Evento& e = Evento(indice.row());
    if (ruolo == Qt::DisplayRole) {
        switch (indice.column()) {
        case 0:
            return NomeCurva(e.curva);
        case 1:
            return EventiEquazione::NomeTipo(e.tipo);
        case 2:
            return EventiEquazione::DataOra(e.istante);
        default:
            return MinutiSecondi::Testo(e.minuti);
        }
    }
    if (ruolo == kRuoloOrdine) {
        switch (indice.column()) {
        case 0:
            return static_cast<int>(e.curva);
        case 1:
            return static_cast<int>(e.tipo);
        case 2:
            return e.istante;
        default:
            return e.minuti;
        }
    }
    if (ruolo == Qt::TextAlignmentRole && indice.column() == 3)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant ModelloEventi::headerData(int sezione, Qt::Orientation orientamento, int ruolo) const
{
    if (ruolo != Qt::DisplayRole || orientamento != Qt::Horizontal)
        return QAbstractTableModel::headerData(sezione, orientamento, ruolo);
    static const char* const titoli[] = {QT_TR_NOOP("Curva"), QT_TR_NOOP("Evento"), QT_TR_NOOP("Data e ora"),
                                         QT_TR_NOOP("Valore")};
    return sezione >= 0 && sezione < 4 ? tr(titoli[sezione]) : QVariant();
}
