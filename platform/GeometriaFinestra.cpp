#include "platform/GeometriaFinestra.h"

#include "platform/ArchivioUtente.h"

#include <QTimer>
#include <QWidget>

const QString GeometriaFinestra::kLeft = QStringLiteral("Left");
const QString GeometriaFinestra::kTop = QStringLiteral("Top");
const QString GeometriaFinestra::kHeight = QStringLiteral("Height");
const QString GeometriaFinestra::kWidth = QStringLiteral("Width");

namespace {

// How long after showing a restored window its frame may still arrive.
constexpr int kAttesaCorniceMs = 3000;
// A stored value that means "not stored".
constexpr int kAssente = -1;

} // namespace

GeometriaFinestra::GeometriaFinestra(QWidget* finestra, QSize minimaEsterna)
    : finestra(finestra), minimaEsterna(minimaEsterna)
{
}

void GeometriaFinestra::Ripristina(ArchivioUtente& archivio, const QString& sezione)
{
    const int sinistra = archivio.LeggiIntero(sezione, kLeft, kAssente);
    if (sinistra == kAssente)
        return;
    finestra->move(sinistra, finestra->frameGeometry().y());
    const int alto = archivio.LeggiIntero(sezione, kTop, kAssente);
    if (alto != kAssente)
        finestra->move(finestra->frameGeometry().x(), alto);
    const int altezza = archivio.LeggiIntero(sezione, kHeight, kAssente);
    ImpostaAltezzaEsterna(altezza > minimaEsterna.height() ? altezza : minimaEsterna.height());
    const int larghezza = archivio.LeggiIntero(sezione, kWidth, kAssente);
    ImpostaLarghezzaEsterna(larghezza > minimaEsterna.width() ? larghezza : minimaEsterna.width());
}

void GeometriaFinestra::Salva(ArchivioUtente& archivio, const QString& sezione) const
{
    const QRect esterna = finestra->frameGeometry();
    archivio.ScriviIntero(sezione, kLeft, esterna.x());
    archivio.ScriviIntero(sezione, kTop, esterna.y());
    archivio.ScriviIntero(sezione, kHeight, esterna.height());
    archivio.ScriviIntero(sezione, kWidth, esterna.width());
}

// Outer sizes: the frame, once the window has one, is part of them.
void GeometriaFinestra::ImpostaAltezzaEsterna(int altezza)
{
    finestra->resize(finestra->width(), altezza - (finestra->frameGeometry().height() - finestra->height()));
    esternaRipristinata.setHeight(altezza);
}

void GeometriaFinestra::ImpostaLarghezzaEsterna(int larghezza)
{
    finestra->resize(larghezza - (finestra->frameGeometry().width() - finestra->width()), finestra->height());
    esternaRipristinata.setWidth(larghezza);
}

// A restored outer size went to the client area while the window had no frame
// yet. The window manager frames the window some time after it is shown; the
// first move, resize or activation that finds the frame makes room for it, so
// that the window reopens as large as it was closed instead of growing by its
// frame at every start. Without a window manager there is no frame to find.
void GeometriaFinestra::Evento(QEvent::Type tipo)
{
    switch (tipo) {
    case QEvent::Show:
        if (CorniceInAttesa())
            QTimer::singleShot(kAttesaCorniceMs, finestra, [this] { esternaRipristinata = QSize(); });
        CorreggiCornice();
        break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowActivate:
        CorreggiCornice();
        break;
    default:
        break;
    }
}

bool GeometriaFinestra::CorniceInAttesa() const
{
    return esternaRipristinata.width() >= 0 || esternaRipristinata.height() >= 0;
}

void GeometriaFinestra::CorreggiCornice()
{
    if (!CorniceInAttesa() || !finestra->isVisible())
        return;
    const QSize cornice = finestra->frameGeometry().size() - finestra->size();
    if (cornice.width() <= 0 && cornice.height() <= 0)
        return;
    const QSize esterna = esternaRipristinata;
    esternaRipristinata = QSize();
    finestra->resize(esterna.width() >= 0 ? esterna.width() - cornice.width() : finestra->width(),
                     esterna.height() >= 0 ? esterna.height() - cornice.height() : finestra->height());
}
