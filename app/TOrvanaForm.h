// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/TDateTime.h"
#include "interfaccia/GeometriaFinestra.h"

#include <QIcon>
#include <QRect>
#include <QVector>
#include <QWidget>

#include <optional>
#include <vector>

class GraficoDidattico;
class GraficoEquazione;
class GraficoPagina;
class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPrinter;
class QPushButton;
class SerieQcp;

// The main window: the chart on the left; on the right the interval, the
// obliquity controls and the buttons.
class TOrvanaForm : public QWidget
{
    Q_OBJECT

public:
    // The messages of a refused obliquity and of a refused interval, in the
    // program's language.
    static QString AvvisoObliquita();
    static QString InizioDopoFine();
    static QString FinePrimaInizio();
    // The client area as designed, and the outer size restored at the least.
    static constexpr int kLarghezzaProgetto = 759;
    static constexpr int kAltezzaProgetto = 386;
    static constexpr int kLarghezzaMinimaEsterna = 767;
    static constexpr int kAltezzaMinimaEsterna = 413;

    explicit TOrvanaForm(QWidget* Owner = nullptr);
    ~TOrvanaForm() override;

    QFrame* Panel1;
    QFrame* Panel2;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QLabel* Label1;
    QPushButton* BitBtn3;
    QLabel* Label2;
    QPushButton* BitBtn4;
    QLabel* Label3;
    QFrame* Bevel1;
    GraficoEquazione* Chart1;
    // The teaching views, over Chart1 while one is chosen.
    GraficoDidattico* Chart2;
    SerieQcp* Series1;
    SerieQcp* Series2;
    SerieQcp* Series3;
    QCheckBox* CheckBox1;
    QLabel* Label4;
    QLineEdit* Edit1;
    QPushButton* BitBtn5;
    QMenu* PopupMenu1;
    QAction* Info1;
    QAction* ZoomPrecedente1;
    QAction* AdattaAsse1;
    QAction* Anno1;
    QMenu* Vista1;
    QAction* VistaEquazione1;
    QAction* VistaComponenti1;
    QAction* VistaAnalemma1;
    QAction* VistaAnni1;
    QAction* SommaComponenti1;
    QAction* AnniConfronto1;
    QMenu* Precisa1;
    QAction* PrecisaNessuna1;
    QAction* PrecisaUT1;
    QAction* PrecisaTT1;
    QAction* Eventi1;
    QAction* Meridiana1;
    QAction* MeridianaMedia1;
    QAction* SalvaGrafico1;
    QAction* EsportaTabella1;
    QAction* CopiaGrafico1;
    QAction* Stampa1;
    QAction* AnteprimaStampa1;
    QVector<QIcon> ImageList1;

    void BitBtn1Click();
    void BitBtn2Click(QObject* Sender);
    void BitBtn4Click();
    void CheckBox1Click();
    void Edit1Change();
    void SettaDimensioneDlg();
    void SalvaDimensioneDlg();
    void Chart1Zoom();
    void BitBtn5Click();
    void Info1Click();
    void ZoomPrecedente1Click();
    void AdattaAsse1Click();
    void Anno1Click();
    void VistaClick(QAction* Sender);
    void SommaComponenti1Click();
    void AnniConfronto1Click();
    void PrecisaClick();
    void Eventi1Click();
    void Meridiana1Click();
    void MeridianaMedia1Click();
    void SalvaGrafico1Click();
    void EsportaTabella1Click();
    void CopiaGrafico1Click();
    void Stampa1Click();
    void AnteprimaStampa1Click();
    // The chart as printed, on any printer (a PDF file included).
    void StampaSu(QPrinter& stampante);

protected:
    bool event(QEvent* evento) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    friend class TOrvanaFormIspettore;

    bool CalcolaGrafico();

    void CostruisciControlli();
    void DisponiControlli();
    void ApriMenu(QWidget* sorgente, const QPoint& punto);
    void SvuotaGrafico();
    // The interval of the last session (store section "Intervallo"), or
    // nothing; and the interval kept for the next one.
    void LeggiIntervallo();
    void RicordaIntervallo() const;
    void AggiornaVoci();
    // The obliquity typed in Edit1, in degrees, in the regional number format;
    // 0 while no number is typed yet (empty, or a lone sign); nothing when the
    // text is no number.
    std::optional<double> ObliquitaDigitata() const;
    // The obliquity of the blue curve when it is drawn.
    std::optional<double> ObliquitaDisegnata() const;
    QString Sottotitolo() const;
    void MostraData(QLabel* etichetta, TDateTime data);
    // Draws the chosen teaching view over Chart1, or hides it for the
    // equation's own chart; false when its run failed (and was told).
    bool MostraVista();
    // The chart the user sees: Chart1 or Chart2.
    GraficoPagina& GraficoMostrato() const;
    bool VistaDidattica() const;
    QString NomeProposto(int formato) const;
    void LeggiAnni();

    TDateTime DataInizio = 0.0;
    TDateTime DataFine = 0.0;
    // The obliquity the last successful run drew the blue curve with.
    std::optional<double> obliquitaCorsa;
    // The years the years view compares (store section "Vista", key "Anni").
    std::vector<int> anniConfronto;
    // While a teaching view covers Chart1: whether "End Zoom" showed.
    std::optional<bool> fineZoomSotto;
    GeometriaFinestra geometria;
};

extern TOrvanaForm* OrvanaForm;
