// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialoghi/TEventiDlg.h"

#include "base/Numeri.h"
#include "dialoghi/AvanzamentoEventi.h"
#include "dialoghi/ModelloEventi.h"
#include "equazione/EventiPrecisi.h"
#include "grafico/GraficoEquazione.h"
#include "interfaccia/Caratteri.h"
#include "interfaccia/Immagini.h"
#include "interfaccia/PulsantiDialogo.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

TEventiDlg::TEventiDlg(QWidget* AOwner, std::vector<EventiEquazione::Evento> eventi, const QString& nomeObliquita,
                       const QString& nomePrecisa, bool interrotti,
                       const std::vector<EventiEquazione::Evento>& nonFissati)
    : QDialog(AOwner)
{
    setObjectName(QStringLiteral("EventiDlg"));
    setWindowTitle(tr("Massimi, minimi e zeri"));
    setFont(Caratteri::Interfaccia());
    resize(720, 460);

    const std::size_t quanti = eventi.size();
    modello = new ModelloEventi(std::move(eventi), nomeObliquita, nomePrecisa, this);
    ordine = new QSortFilterProxyModel(this);
    ordine->setSourceModel(modello);
    ordine->setSortRole(ModelloEventi::kRuoloOrdine);

    QString testo = tr("%1 eventi. Quelli della serie (la curva rossa, e la blu) sono nel tempo terrestre (TT), la "
                       "scala della formula, e oggi cadono in media a un'ora (gli zeri) e a due ore (massimi e minimi) "
                       "da quelli del Sole; a secoli da oggi, anche a molte ore.")
                        .arg(QLocale().toString(static_cast<qlonglong>(quanti)));
    if (!nomePrecisa.isEmpty())
        testo += QLatin1Char(' ') + tr("Quelli della curva precisa (%1) sono del Sole, posti con la catena completa "
                                       "ERFA, con la loro incertezza.")
                                        .arg(nomePrecisa);
    if (interrotti)
        testo += QLatin1Char(' ') + tr("La ricerca degli eventi della curva precisa è stata interrotta: ne mancano.");
    if (!nonFissati.empty()) {
        // A few named, the rest counted: tens of them would bury the table.
        constexpr std::size_t kNominati = 4;
        QStringList nomi;
        for (std::size_t k = 0; k < std::min(nonFissati.size(), kNominati); ++k)
            nomi << tr("%1 il %2")
                        .arg(EventiEquazione::NomeTipo(nonFissati[k].tipo).toLower(),
                             EventiEquazione::DataOra(nonFissati[k].istante));
        if (nonFissati.size() > kNominati)
            nomi << tr("altri %1").arg(QLocale().toString(static_cast<qlonglong>(nonFissati.size() - kNominati)));
        testo += QLatin1Char(' ') + tr("Eventi della curva precisa che i valori giornalieri indicano e la catena "
                                       "completa non fissa: %1 (%2).")
                                        .arg(QLocale().toString(static_cast<qlonglong>(nonFissati.size())),
                                             nomi.join(QStringLiteral("; ")));
    }
    Label1 = new QLabel(testo + QLatin1Char(' ') + tr("Scegliere una riga per vederla nel grafico."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Tabella1 = new QTableView(this);
    Tabella1->setObjectName(QStringLiteral("Tabella1"));
    Tabella1->setModel(ordine);
    // The events come in order of time: the table sorts only when asked, so
    // that tens of thousands of rows open at once.
    Tabella1->horizontalHeader()->setSortIndicatorShown(true);
    Tabella1->horizontalHeader()->setSectionsClickable(true);
    Tabella1->horizontalHeader()->setSortIndicator(2, Qt::AscendingOrder);
    connect(Tabella1->horizontalHeader(), &QHeaderView::sortIndicatorChanged, ordine,
            [this](int colonna, Qt::SortOrder verso) { ordine->sort(colonna, verso); });
    Tabella1->setSelectionBehavior(QAbstractItemView::SelectRows);
    Tabella1->setSelectionMode(QAbstractItemView::SingleSelection);
    Tabella1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Tabella1->verticalHeader()->hide();
    Tabella1->horizontalHeader()->setStretchLastSection(true);
    // Every row has the same height: no measuring of tens of thousands of rows.
    Tabella1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Tabella1->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    Tabella1->setColumnWidth(0, 170);
    Tabella1->setColumnWidth(1, 80);
    Tabella1->setColumnWidth(2, 130);
    Tabella1->setColumnWidth(3, 110);

    BitBtn1 = new QPushButton(Immagini::Copia(), tr("Copia"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setToolTip(tr("Copia la tabella come testo separato da tabulazioni"));
    BitBtn2 = PulsantiDialogo::Ok(this, QRect(), false);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setText(tr("Chiudi"));

    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(BitBtn1);
    pulsanti->addStretch();
    pulsanti->addWidget(BitBtn2);
    auto* colonna = new QVBoxLayout(this);
    colonna->addWidget(Label1);
    colonna->addWidget(Tabella1);
    colonna->addLayout(pulsanti);

    connect(BitBtn1, &QPushButton::clicked, this, [this] { QApplication::clipboard()->setText(TestoTabella()); });
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::accept);
    // A row the user selects, not the current row the table sets itself when it
    // first takes the focus: opening the dialog leaves the chart as it is.
    connect(Tabella1->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& scelte) {
                if (!scelte.isEmpty())
                    emit EventoScelto(modello->Evento(ordine->mapToSource(scelte.indexes().first()).row()));
            });
}

QString TEventiDlg::TestoTabella() const
{
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    QString testo = QStringList{tr("Curva"),      tr("Evento"),
                                tr("Data e ora"), QStringLiteral("data_ora"),
                                tr("Valore"),     QStringLiteral("minuti"),
                                tr("Incertezza"), QStringLiteral("incertezza_minuti")}
                        .join(QLatin1Char('\t')) +
                    QLatin1Char('\n');
    for (int riga = 0; riga < ordine->rowCount(); ++riga) {
        const int sorgente = ordine->mapToSource(ordine->index(riga, 0)).row();
        const EventiEquazione::Evento& e = modello->Evento(sorgente);
        const auto cella = [&](int colonna) { return modello->index(sorgente, colonna).data().toString(); };
        testo += QStringList{cella(0), cella(1),
                             cella(2), EventiEquazione::DataOraIso(e.istante),
                             cella(3), locale.toString(e.minuti, 'f', 6),
                             cella(4), std::isfinite(e.incertezza) ? Numeri::Regionale(e.incertezza) : QString()}
                     .join(QLatin1Char('\t')) +
                 QLatin1Char('\n');
    }
    return testo;
}

void TEventiDlg::Apri(QWidget* finestra, GraficoEquazione& grafico, std::optional<double> obliquita,
                      std::optional<Equazione_Precisa_::Scala> scala)
{
    const auto primo = grafico.PrimoGiorno();
    if (!primo)
        return;
    auto eventi = EventiEquazione::DueCurve(*primo, grafico.ValoriRossi(), grafico.ValoriBlu(), obliquita);
    for (auto& e : eventi)
        e.incertezza = EventiPrecisi::IncertezzaSerie(e, obliquita);
    const bool conPrecisa = grafico.ConPrecisa() && scala;
    AvanzamentoEventi::Esito precisi;
    if (conPrecisa) {
        precisi = AvanzamentoEventi::Trova(finestra, *primo, grafico.ValoriPrecisi(), *scala);
        grafico.MarcaEventiPrecisi(precisi.eventi);
        const auto serie = eventi.size();
        eventi.insert(eventi.end(), precisi.eventi.begin(), precisi.eventi.end());
        std::inplace_merge(eventi.begin(), eventi.begin() + static_cast<std::ptrdiff_t>(serie), eventi.end(),
                           [](const auto& a, const auto& b) { return a.istante < b.istante; });
    }
    TEventiDlg dialogo(finestra, std::move(eventi), obliquita ? grafico.NomeObliquita() : QString(),
                       conPrecisa ? grafico.NomePrecisa() : QString(), precisi.interrotti, precisi.nonFissati);
    connect(&dialogo, &TEventiDlg::EventoScelto, &grafico,
            [&grafico](const EventiEquazione::Evento& evento) { grafico.MostraEvento(evento); });
    dialogo.exec();
}
