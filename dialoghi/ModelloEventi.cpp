// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialoghi/ModelloEventi.h"
#include "equazione/DataOra.h"

#include "equazione/MinutiSecondi.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <utility>

// Serves a list of events to a table view, one event a row. Each cell is given twice: as text for
// display, and as the bare value under kRuoloOrdine for a sorting proxy. A row number is an index
// into the list, so the table has the order of the list handed in. The list is replaced only as a
// whole, by Sostituisci, and a reference got from Evento must not be kept across that call.
ModelloEventi::ModelloEventi(std::vector<EventiEquazione::Evento> eventi, QString nomeObliquita, QString nomePrecisa,
                             QObject* genitore)
    : QAbstractTableModel(genitore), eventi(std::move(eventi)), nomeObliquita(std::move(nomeObliquita)),
      nomePrecisa(std::move(nomePrecisa))
{
}

void ModelloEventi::Sostituisci(std::vector<EventiEquazione::Evento> altri, QString nomeCurvaPrecisa)
{
    // The reset makes views and proxies drop their indexes and row maps; without it they would go
    // on addressing rows of the old list.
    beginResetModel();
    eventi = std::move(altri);
    nomePrecisa = std::move(nomeCurvaPrecisa);
    endResetModel();
}

int ModelloEventi::rowCount(const QModelIndex& genitore) const
{
    // A valid parent is a cell, and the cells of a table have no children.
    return genitore.isValid() ? 0 : static_cast<int>(eventi.size());
}

int ModelloEventi::columnCount(const QModelIndex& genitore) const
{
    return genitore.isValid() ? 0 : 5;
}

QString ModelloEventi::NomeCurva(EventiEquazione::Curva curva) const
{
    switch (curva) {
    case EventiEquazione::Curva::Equazione:
        return tr("Equazione del tempo");
    case EventiEquazione::Curva::Obliquita:
        return nomeObliquita;
    case EventiEquazione::Curva::Precisa:
        break;
    }
    return tr("Curva %1").arg(nomePrecisa);
}

QString ModelloEventi::Incertezza(double minuti)
{
    if (!std::isfinite(minuti))
        return {};
    // The unit is chosen on the rounded seconds: 59.6 s becomes 60 and is shown as one minute, not
    // as "± 60 s".
    const long long secondi = std::llround(minuti * 60.0);
    // Anything under half a second rounds to 0 and is raised to 1, so that an uncertainty never
    // reads as none.
    if (secondi < 60)
        return tr("± %1 s").arg(std::max(1LL, secondi));
    if (secondi < 3600)
        return tr("± %1 min").arg(QLocale().toString(minuti, 'f', minuti < 10 ? 1 : 0));
    // The minutes are rounded before they are split: 119.7 becomes 120 and gives 2 h 0 min, where
    // rounding after the split would give 1 h 60 min.
    const long long tutti = std::llround(minuti);
    return tr("± %1 h %2 min").arg(tutti / 60).arg(tutti % 60);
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
            // The precise curve's to the second, the series' (hours off the Sun's) to the minute.
            return e.curva == EventiEquazione::Curva::Precisa ? DataOra::TestoSecondi(e.istante)
                                                              : DataOra::Testo(e.istante);
        case 3:
            return MinutiSecondi::Testo(e.minuti);
        default:
            return Incertezza(e.incertezza);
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
        case 3:
            return e.minuti;
        default:
            // A value that is not a number compares false with everything and would upset the
            // sort; -1 gathers those rows below any uncertainty of zero or more.
            return std::isfinite(e.incertezza) ? e.incertezza : -1.0;
        }
    }
    if (ruolo == Qt::TextAlignmentRole && indice.column() >= 3)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant ModelloEventi::headerData(int sezione, Qt::Orientation orientamento, int ruolo) const
{
    if (ruolo != Qt::DisplayRole || orientamento != Qt::Horizontal)
        return QAbstractTableModel::headerData(sezione, orientamento, ruolo);
    // The titles are only marked for translation here and translated at each call, so the static
    // array does not depend on the language.
    static const char* const titoli[] = {QT_TR_NOOP("Curva"), QT_TR_NOOP("Evento"), QT_TR_NOOP("Data e ora"),
                                         QT_TR_NOOP("Valore"), QT_TR_NOOP("Incertezza")};
    return sezione >= 0 && sezione < 5 ? tr(titoli[sezione]) : QVariant();
}
