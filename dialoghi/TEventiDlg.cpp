// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialoghi/TEventiDlg.h"

#include "dialoghi/ModelloEventi.h"
#include "interfaccia/Caratteri.h"
#include "interfaccia/Immagini.h"
#include "interfaccia/PulsantiDialogo.h"
#include "interfaccia/TestoTabella.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>

TEventiDlg::TEventiDlg(QWidget* AOwner, std::vector<EventiEquazione::Evento> eventi, const QString& nomeObliquita)
    : QDialog(AOwner)
{
    setObjectName(QStringLiteral("EventiDlg"));
    setWindowTitle(tr("Massimi, minimi e zeri"));
    setFont(Caratteri::Interfaccia());
    resize(560, 420);

    const std::size_t quanti = eventi.size();
    modello = new ModelloEventi(std::move(eventi), nomeObliquita, this);
    ordine = new QSortFilterProxyModel(this);
    ordine->setSourceModel(modello);
    ordine->setSortRole(ModelloEventi::kRuoloOrdine);

    Label1 = new QLabel(tr("%1 eventi; le ore sono di Greenwich. Scegliere una riga per vederla nel grafico.")
                            .arg(QLocale().toString(static_cast<qlonglong>(quanti))),
                        this);
    Label1->setObjectName(QStringLiteral("Label1"));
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
    return ::TestoTabella::Da(*ordine);
}
