// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "astro/Equazione_Precisa_.h"
#include "equazione/EventiEquazione.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <vector>

class GraficoEquazione;
class ModelloEventi;
class QComboBox;
class QLabel;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;

// The maxima, minima and zeros of the drawn curves in a table that sorts by
// any column, headed by what they are: the series' (red and blue curves), a
// few hours from the Sun's, and the precise curve's, the Sun's own with their
// uncertainty. "Copia" puts the rows on the clipboard as tab-separated text
// with, beside the texts, the instant in ISO form and the numbers as decimals.
// Selecting a row asks for that event to be shown on the chart. With the
// precise curve's events the dialog offers its time scale (UT or TT), says the
// Delta T used, and gives those instants to the second.
class TEventiDlg : public QDialog
{
    Q_OBJECT

public:
    // nomePrecisa: the precise curve's name when its events are among them;
    // interrotti: their search was stopped before the end; nonFissati: those
    // of its events the full chain did not settle, named in the heading.
    TEventiDlg(QWidget* AOwner, std::vector<EventiEquazione::Evento> eventi, const QString& nomeObliquita,
               const QString& nomePrecisa = QString(), bool interrotti = false,
               const std::vector<EventiEquazione::Evento>& nonFissati = {});

    QTableView* Tabella1;
    QLabel* Label1;
    QComboBox* Scala1;    // the precise curve's scale, shown with OffriScala
    QPushButton* BitBtn1; // "Copia"
    QPushButton* BitBtn2; // "Chiudi"

    // The events of the curves a chart draws, from its points: the series'
    // with their uncertainty and, with the precise curve drawn (in scala),
    // its own, found with progress and marked on the green curve; shown in
    // the dialog, a chosen row shown on the chart.
    // In the dialog another scale asks cambiaScala to draw the chart anew in
    // it (true when it did), and the events are gathered again. The dialog
    // stands aside from the event a row shows.
    using CambiaScala = std::function<bool(Equazione_Precisa_::Scala)>;
    static void Apri(QWidget* finestra, GraficoEquazione& grafico, std::optional<double> obliquita,
                     std::optional<Equazione_Precisa_::Scala> scala, const CambiaScala& cambiaScala = {});

    // The events listed anew, with what the heading says of them.
    void Mostra(std::vector<EventiEquazione::Evento> eventi, const QString& nomePrecisa, bool interrotti,
                const std::vector<EventiEquazione::Evento>& nonFissati);
    // Offers the precise curve's scale, the one shown chosen, with a line on
    // the Delta T used (TestoDeltaT).
    void OffriScala(Equazione_Precisa_::Scala scala, const QString& deltaT);
    // "Delta T (TT - UT) ...": the value and uncertainty the precise curve
    // took at the interval's first and last days, in UT; in TT that none.
    static QString TestoDeltaT(TDateTime primo, TDateTime ultimo, Equazione_Precisa_::Scala scala);

    // The rows as shown, tab-separated, with the header first: "Curva",
    // "Evento", "Data e ora", "data_ora" (ISO), "Valore", "minuti" (a decimal
    // number), "Incertezza", "incertezza_minuti".
    QString TestoTabella() const;

signals:
    void EventoScelto(const EventiEquazione::Evento& evento);
    void ScalaScelta(Equazione_Precisa_::Scala scala);

private:
    void Intestazione();

    ModelloEventi* modello;
    QSortFilterProxyModel* ordine;
    QString nomePrecisa;
    bool interrotti = false;
    std::vector<EventiEquazione::Evento> nonFissati;
    QString deltaT;
};
