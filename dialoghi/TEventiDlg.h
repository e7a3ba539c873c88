// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "equazione/EventiEquazione.h"

#include <QDialog>

#include <vector>

class ModelloEventi;
class QLabel;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;

// The maxima, minima and zeros of the drawn curves in a table that sorts by
// any column; "Copia" puts the rows on the clipboard as tab-separated text.
// Selecting a row asks for that event to be shown on the chart.
class TEventiDlg : public QDialog
{
    Q_OBJECT

public:
    TEventiDlg(QWidget* AOwner, std::vector<EventiEquazione::Evento> eventi, const QString& nomeObliquita);

    QTableView* Tabella1;
    QLabel* Label1;
    QPushButton* BitBtn1; // "Copia"
    QPushButton* BitBtn2; // "Chiudi"

    // The rows as shown, tab-separated, with the header first.
    QString TestoTabella() const;

signals:
    void EventoScelto(const EventiEquazione::Evento& evento);

private:
    ModelloEventi* modello;
    QSortFilterProxyModel* ordine;
};
