// SPDX-License-Identifier: GPL-3.0-or-later
#include "meridiana/PagineMeridiana.h"

#include "base/ScritturaAtomica.h"

#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kQuadratoProva = 100.0;

double Utile(double foglio)
{
    return foglio - 2 * PagineMeridiana::kMargine;
}

double Passo(double foglio)
{
    return Utile(foglio) - PagineMeridiana::kSovrapposizione;
}

int Tessere(double lunghezza, double foglio)
{
    // Counted in double first: a shadow that grazes the floor can be kilometres long.
    const double tessere = std::ceil((lunghezza - PagineMeridiana::kSovrapposizione) / Passo(foglio));
    return static_cast<int>(std::clamp(tessere, 1.0, 1e6));
}

// Draws the figure with the painter already set to millimetres of the figure
// (y up). lato: the figure's size, for the ticks' and labels' proportions.
void DisegnaFigura(QPainter& p, const FiguraMeridiana& figura, double penna)
{
    const auto q = [](const FiguraMeridiana::Punto& x) { return QPointF(x.x, x.y); };
    QPen meridiana(Qt::black, penna, Qt::DashLine);
    p.setPen(meridiana);
    p.drawLine(q(figura.meridianaDa), q(figura.meridianaA));
    const double lato = std::max(figura.Larghezza(), figura.Altezza());
    for (std::size_t c = 0; c < figura.curve.size(); ++c) {
        const auto& curva = figura.curve[c];
        p.setPen(QPen(QColor(QRgb(FiguraMeridiana::ColoreCurva(c))), 2 * penna));
        p.setBrush(Qt::NoBrush);
        for (const auto& pezzo : curva.tratti) {
            QPainterPath tracciato;
            for (std::size_t i = 0; i < pezzo.size(); ++i)
                i ? tracciato.lineTo(q(pezzo[i])) : tracciato.moveTo(q(pezzo[i]));
            p.drawPath(tracciato);
        }
        p.setPen(QPen(QColor(QRgb(FiguraMeridiana::ColoreCurva(c))), penna));
        for (const auto& segno : curva.segni)
            p.drawLine(q(segno.da), q(segno.a));
        for (const auto& stagione : curva.stagioni)
            p.drawEllipse(q(stagione.centro), lato / 120, lato / 120);
        // Labels upright and sized in the figure's millimetres, drawn in the
        // device's own coordinates.
        const double scala = std::hypot(p.transform().m11(), p.transform().m12());
        QFont carattere(QStringLiteral("DejaVu Sans"));
        carattere.setPixelSize(std::max(1, static_cast<int>(std::lround(lato / 45 * scala))));
        for (const auto& segno : curva.segni) {
            if (segno.etichetta.empty())
                continue;
            const QPointF centro = p.transform().map(q(segno.posizioneEtichetta));
            p.save();
            p.resetTransform();
            p.setFont(carattere);
            const double l = carattere.pixelSize();
            p.drawText(QRectF(centro.x() - l, centro.y() - l, 2 * l, 2 * l), Qt::AlignCenter,
                       QString::fromStdString(segno.etichetta));
            p.restore();
        }
    }
}

// Millimetres on a page device.
double Punti(const QPagedPaintDevice& d)
{
    return d.logicalDpiX() / 25.4;
}

void QuadratoProva(QPainter& p, double scala, QPointF angolo)
{
    p.save();
    p.setPen(QPen(Qt::black, 0.3 * scala));
    p.drawRect(QRectF(angolo, QSizeF(kQuadratoProva, kQuadratoProva) * scala));
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(8);
    p.setFont(f);
    p.drawText(QRectF(angolo, QSizeF(kQuadratoProva, kQuadratoProva) * scala), Qt::AlignCenter,
               PagineMeridiana::tr("100 mm\nverificare la scala"));
    p.restore();
}

void Pagine(const FiguraMeridiana& figura, const QString& intestazione, QPagedPaintDevice& d)
{
    const long fogli = static_cast<long>(PagineMeridiana::Colonne(figura)) * PagineMeridiana::Righe(figura);
    if (fogli > PagineMeridiana::kFogliMassimi)
        throw ErroreScrittura(PagineMeridiana::tr("la figura richiede %1 fogli A4, più di %2: salvarla in DXF o SVG")
                                  .arg(fogli)
                                  .arg(PagineMeridiana::kFogliMassimi));
    d.setPageSize(QPageSize(QPageSize::A4));
    d.setPageOrientation(QPageLayout::Portrait);
    d.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    QPainter p;
    if (!p.begin(&d))
        throw ErroreScrittura(PagineMeridiana::tr("impossibile disegnare le pagine"));
    p.setRenderHint(QPainter::Antialiasing);
    const double mm = Punti(d);
    const int colonne = PagineMeridiana::Colonne(figura);
    const int righe = PagineMeridiana::Righe(figura);
    const double wUtile = Utile(PagineMeridiana::kLarghezzaFoglio);
    const double hUtile = Utile(PagineMeridiana::kAltezzaFoglio);
    QFont testo(QStringLiteral("DejaVu Sans"));
    testo.setPointSizeF(10);

    // The first page: the whole figure reduced, the place, the map of the tiles.
    p.setFont(testo);
    p.drawText(QRectF(PagineMeridiana::kMargine * mm, PagineMeridiana::kMargine * mm, wUtile * mm, 30 * mm),
               Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
               intestazione +
                   PagineMeridiana::tr("\n%1 x %2 fogli A4 in scala 1:1 (righe dall'alto, colonne da sinistra)")
                       .arg(righe)
                       .arg(colonne));
    const QRectF area(PagineMeridiana::kMargine * mm, 45 * mm, wUtile * mm, (hUtile - 150) * mm);
    const QTransform ridotta = PagineMeridiana::Disegna(p, figura, area);
    // The map of the tiles over the reduced figure.
    p.save();
    p.setPen(QPen(Qt::gray, 0.2 * mm, Qt::DashLine));
    QFont piccolo(QStringLiteral("DejaVu Sans"));
    piccolo.setPointSizeF(7);
    p.setFont(piccolo);
    for (int r = 0; r < righe; ++r)
        for (int c = 0; c < colonne; ++c) {
            const double x0 = figura.minimo.x + c * Passo(PagineMeridiana::kLarghezzaFoglio);
            const double y1 = figura.massimo.y - r * Passo(PagineMeridiana::kAltezzaFoglio);
            const QRectF tessera = ridotta.mapRect(QRectF(x0, y1 - hUtile, wUtile, hUtile));
            p.drawRect(tessera);
            p.drawText(tessera, Qt::AlignLeft | Qt::AlignTop, QStringLiteral(" %1,%2").arg(r + 1).arg(c + 1));
        }
    p.restore();
    QuadratoProva(p, mm, QPointF(PagineMeridiana::kMargine * mm, (PagineMeridiana::kAltezzaFoglio - 110) * mm));

    // The tiles, row after row from the top, each at 1:1.
    for (int r = 0; r < righe; ++r)
        for (int c = 0; c < colonne; ++c) {
            if (!d.newPage())
                throw ErroreScrittura(PagineMeridiana::tr("impossibile aggiungere una pagina"));
            const double x0 = figura.minimo.x + c * Passo(PagineMeridiana::kLarghezzaFoglio);
            const double y1 = figura.massimo.y - r * Passo(PagineMeridiana::kAltezzaFoglio);
            p.save();
            p.setClipRect(
                QRectF(PagineMeridiana::kMargine * mm, PagineMeridiana::kMargine * mm, wUtile * mm, hUtile * mm));
            p.translate(PagineMeridiana::kMargine * mm, PagineMeridiana::kMargine * mm);
            p.scale(mm, -mm);
            p.translate(-x0, -y1);
            DisegnaFigura(p, figura, 0.3);
            p.restore();
            // Crop marks at the printable area's corners, the overlap's edges inside.
            p.setPen(QPen(Qt::black, 0.2 * mm));
            const double m = PagineMeridiana::kMargine;
            for (const double x : {m, m + wUtile})
                for (const double y : {m, m + hUtile}) {
                    p.drawLine(QPointF((x - 5) * mm, y * mm), QPointF((x + 5) * mm, y * mm));
                    p.drawLine(QPointF(x * mm, (y - 5) * mm), QPointF(x * mm, (y + 5) * mm));
                }
            p.setPen(QPen(Qt::gray, 0.2 * mm, Qt::DotLine));
            p.drawRect(QRectF((m + PagineMeridiana::kSovrapposizione) * mm,
                              (m + PagineMeridiana::kSovrapposizione) * mm,
                              (wUtile - 2 * PagineMeridiana::kSovrapposizione) * mm,
                              (hUtile - 2 * PagineMeridiana::kSovrapposizione) * mm));
            p.setPen(Qt::black);
            p.setFont(testo);
            p.drawText(
                QRectF(m * mm, (PagineMeridiana::kAltezzaFoglio - m + 1) * mm, wUtile * mm, 8 * mm), Qt::AlignCenter,
                PagineMeridiana::tr("riga %1 di %2, colonna %3 di %4").arg(r + 1).arg(righe).arg(c + 1).arg(colonne));
            QuadratoProva(p, mm, QPointF((m + 5) * mm, (m + 5) * mm));
        }
    p.end();
}

} // namespace

int PagineMeridiana::Colonne(const FiguraMeridiana& figura)
{
    return Tessere(figura.Larghezza(), kLarghezzaFoglio);
}

int PagineMeridiana::Righe(const FiguraMeridiana& figura)
{
    return Tessere(figura.Altezza(), kAltezzaFoglio);
}

void PagineMeridiana::Pdf(const FiguraMeridiana& figura, const QString& intestazione, QIODevice& file)
{
    QPdfWriter pdf(&file);
    pdf.setResolution(300);
    pdf.setTitle(PagineMeridiana::tr("Meridiana a tempo medio"));
    pdf.setCreator(QStringLiteral("Equazione del Tempo"));
    Pagine(figura, intestazione, pdf);
}

void PagineMeridiana::Stampa(const FiguraMeridiana& figura, const QString& intestazione, QPagedPaintDevice& dispositivo)
{
    Pagine(figura, intestazione, dispositivo);
}

QTransform PagineMeridiana::Disegna(QPainter& p, const FiguraMeridiana& figura, const QRectF& area)
{
    if (figura.Larghezza() <= 0 || figura.Altezza() <= 0 || area.isEmpty())
        return {};
    const double scala = std::min(area.width() / figura.Larghezza(), area.height() * 0.9 / figura.Altezza());
    p.save();
    p.translate(area.center().x(), area.top() + area.height() * 0.45);
    p.scale(scala, -scala);
    p.translate(-(figura.minimo.x + figura.massimo.x) / 2, -(figura.minimo.y + figura.massimo.y) / 2);
    const QTransform trasformazione = p.transform();
    DisegnaFigura(p, figura, 1.0 / scala);
    p.restore();
    // A scale bar of a round length, about a fifth of the figure.
    const double lato = std::max(figura.Larghezza(), figura.Altezza());
    double barra = std::pow(10.0, std::floor(std::log10(lato / 5)));
    if (barra * 5 < lato / 5)
        barra *= 5;
    else if (barra * 2 < lato / 5)
        barra *= 2;
    QFont carattere(QStringLiteral("DejaVu Sans"));
    carattere.setPixelSize(std::max(8, static_cast<int>(area.height() / 40)));
    const double riga = carattere.pixelSize() * 1.5;
    const QPointF inizio(area.left() + riga / 2, area.bottom() - riga / 2);
    p.save();
    p.setFont(carattere);
    p.setPen(QPen(Qt::black, std::max(1.0, riga / 10)));
    p.drawLine(inizio, inizio + QPointF(barra * scala, 0));
    p.drawText(QRectF(inizio.x(), inizio.y() - 1.2 * riga, area.width(), riga), Qt::AlignLeft | Qt::AlignBottom,
               PagineMeridiana::tr("%1 mm").arg(barra));
    p.restore();
    return trasformazione;
}
