/*
 * Shows a fixed Italian text about the program in a window of constant size, with a single OK
 * button lying over the text. The constructor builds everything and fills the text box once from a
 * constant list of lines. Each showing then only centres the window and moves the focus to the
 * text. No input is handed back: the button just ends the dialog as accepted.
 */
#include "dialogs/TInfoDlg.h"

#include "grafico/Caratteri.h"
#include "interfaccia/PulsantiDialogo.h"
#include "interfaccia/Schermo.h"

#include <QPushButton>
#include <QTextEdit>

// One entry makes one displayed line, broken by hand because the box does not wrap. Empty entries
// are blank lines, and those at the end leave space at the bottom of the scroll, where the button
// lies.
const QStringList TInfoDlg::kTesto = {
    QStringLiteral("Programma Orvana per il calcolo dell'Equazione del Tempo"),
    QString(),
    QStringLiteral("Questo programma è stato realizzato per calcolare l'Equazione del Tempo utilizzando"),
    QStringLiteral("la seguente formula :"),
    QString(),
    QStringLiteral("ET=-(y*sen(2*L)-2*e*sen(M)+4*e*y*sen(M)*cos(2*L)-.5*y*y*sen(4*L)-(5/4)*e*e*sen(2*M)"),
    QString(),
    QStringLiteral("dove"),
    QString(),
    QStringLiteral("y=tan(obliquitaEclittica/2)*tan(obliquitaEclittica/2)"),
    QStringLiteral("e=eccentricità Terra"),
    QStringLiteral("L=longitudine media del Sole"),
    QStringLiteral("M=anomalia media del Sole"),
    QString(),
    QStringLiteral("Il programma ha come obbiettivo il disegno del grafico dell'equazione del tempo"),
    QStringLiteral("calcolata per l'intervallo di tempo scelto dall'utente."),
    QStringLiteral("Nel pulsante intitolato \"Data Inizio\", l'utilizzatore del programma accede ad"),
    QStringLiteral("un dialogo dove è possibile scegliere la data di inizio da dove partire nel calcolo"),
    QStringLiteral("dell'equazione del tempo."),
    QStringLiteral("Nel pulsante intitolato \"Data Fine\" si accede al medesimo dialogo per la scelta"),
    QStringLiteral("della data di fine calcolo dell'equazione del tempo. Dopo aver scelto le date di"),
    QStringLiteral("inizio e di fine, premendo il pulsante intitolato \"Calcola\", il programma effettua"),
    QStringLiteral("il calcolo e il disegno del grafico . Nel grafico è possibile effettuare delle"),
    QStringLiteral("operazioni di zoom, tenedo premuto il pulsante sinistro del mouse e selezionando"),
    QStringLiteral("l'area del grafico interessata. Al rilascio del pulsante sinistro del mouse,"),
    QStringLiteral("l'area del grafico viene ingrandita .Con il pulsante intitolato \"Zoom Restore\""),
    QStringLiteral("le dimensioni del grafico vengono ripristinate alle sue dimensioni originali."),
    QString(),
    QStringLiteral("Autore del Programma : Quintaro   1/2/2003"),
    QString(),
    QStringLiteral("Se avete consigli o suggerimenti potete scrivermi al seguente indirizzo :"),
    QString(),
    QStringLiteral("autore@example.org"),
    QString(),
    QStringLiteral("oppure potete visitare la mia pagina web se desiderate conoscere alcuni interessanti"),
    QStringLiteral("aspetti sulla radioastronomia ."),
    QString(),
    QStringLiteral("https://www.example.org/radioastronomia/"),
    QString(),
    QString(),
    QString(),
    QString(),
};

// With CustomizeWindowHint the default title bar gives way to the hints listed here, so there is
// no minimise or maximise button to go with the fixed size.
TInfoDlg::TInfoDlg(QWidget* AOwner)
    : QDialog(AOwner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("InfoDlg"));
    setWindowTitle(QStringLiteral("Informazioni sul Programma Orvana"));
    setFixedSize(684, 460);

    RichEdit1 = new QTextEdit(this);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    // The box fills the whole window, so its size must change together with setFixedSize.
    RichEdit1->setGeometry(0, 0, 684, 460);
    RichEdit1->setFont(Caratteri::Titolo(12, false));
    RichEdit1->setAcceptRichText(false);
    RichEdit1->setLineWrapMode(QTextEdit::NoWrap);
    // With wrapping off and no horizontal bar, a line wider than the box would be cut at the right
    // edge without any sign of it; keep new lines short.
    RichEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Set as plain text, so the formula's signs and the quotes appear literally, never read as
    // markup.
    RichEdit1->setPlainText(kTesto.join(QLatin1Char('\n')));

    // Created after the text box, which puts it above that sibling; in the other order the box
    // would cover it.
    BitBtn1 = PulsantiDialogo::Ok(this, {304, 408, 89, 33}, false);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);

    setTabOrder(RichEdit1, BitBtn1);
}

void TInfoDlg::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    Schermo::Centra(this);
    // Repeated at each showing, so the keyboard acts on the text first and not on the button.
    RichEdit1->setFocus();
}
