// SPDX-License-Identifier: GPL-3.0-or-later
#include "interfaccia/Immagini.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

// Paints the program's icons in code, with no picture files to load. Each public function takes a
// transparent pixmap from Vuota, paints it with a QPainter, ends the painter and hands the result
// to ConGrigio, which adds the disabled twin. The painter has to end first, since a pixmap must
// not be copied while it is being painted. Coordinates are pixels with y growing downwards, and
// later shapes cover earlier ones, so the drawing order sets the depth.
QPixmap Vuota(int larghezza, int altezza)
{
    QPixmap immagine(larghezza, altezza);
    // A new QPixmap holds undefined pixels; without this the unpainted background would show them.
    immagine.fill(Qt::transparent);
    return immagine;
}

void Ingranaggio(QPainter& p, QPointF centro, double raggio, int denti, const QColor& colore)
{
    QPainterPath forma;
    // Two points for each tooth, the tip at the full radius and the valley at 0.72 of it: 8 teeth
    // give 16 points, 22.5 degrees apart, and a radius of 5.6 has its valleys at about 4.03.
    for (int i = 0; i < denti * 2; ++i) {
        const double angolo = M_PI * i / denti;
        const double r = i % 2 == 0 ? raggio : raggio * 0.72;
        const QPointF punto(centro.x() + r * std::cos(angolo), centro.y() + r * std::sin(angolo));
        // The first point opens the outline; a lineTo here would draw from the origin.
        i == 0 ? forma.moveTo(punto) : forma.lineTo(punto);
    }
    forma.closeSubpath();
    // The hub lies inside both the outline and this circle, so the odd-even rule leaves it an open
    // hole.
    forma.addEllipse(centro, raggio * 0.28, raggio * 0.28);
    forma.setFillRule(Qt::OddEvenFill);
    p.setPen(QPen(colore.darker(160), 0.8));
    p.setBrush(colore);
    p.drawPath(forma);
}

} // namespace

QIcon Immagini::ConGrigio(const QPixmap& immagine)
{
    // The loop reads each pixel as one QRgb with colours not multiplied by alpha, which is what
    // this format guarantees.
    QImage grigia = immagine.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grigia.height(); ++y) {
        auto* riga = reinterpret_cast<QRgb*>(grigia.scanLine(y));
        for (int x = 0; x < grigia.width(); ++x) {
            // Squeezes the grey into 128 to 213, so the twin looks pale: black becomes 128, white
            // 128 + 85 = 213.
            const int g = 128 + qGray(riga[x]) / 3;
            // The alpha is kept, so the grey twin has the same outline and soft edges.
            riga[x] = qRgba(g, g, g, qAlpha(riga[x]));
        }
    }
    QIcon icona;
    icona.addPixmap(immagine, QIcon::Normal);
    icona.addPixmap(QPixmap::fromImage(grigia), QIcon::Disabled);
    return icona;
}

QIcon Immagini::Calendario()
{
    QPixmap immagine = Vuota(16, 16);
    QPainter p(&immagine);
    p.setPen(QColor(60, 60, 60));
    p.setBrush(Qt::white);
    // A one-pixel pen makes drawRect cover one column and row more than its size, x 1 to 14 and y
    // 2 to 14; the red band then fits inside the outline.
    p.drawRect(1, 2, 13, 12);
    p.fillRect(2, 3, 12, 3, QColor(200, 30, 30));
    p.setPen(QColor(40, 40, 40));
    p.drawLine(4, 1, 4, 3);
    p.drawLine(11, 1, 11, 3);
    // Marks start at x 3, 6, 9 and 12 and at y 7, 9 and 11; the last ends at x 13, just short of
    // the outline.
    for (int riga = 0; riga < 3; ++riga)
        for (int colonna = 0; colonna < 4; ++colonna)
            p.fillRect(3 + colonna * 3, 7 + riga * 2, 2, 1, QColor(70, 70, 160));
    p.end();
    return ConGrigio(immagine);
}

QIcon Immagini::Ingranaggi()
{
    QPixmap immagine = Vuota(16, 16);
    QPainter p(&immagine);
    p.setRenderHint(QPainter::Antialiasing);
    Ingranaggio(p, QPointF(6, 6), 5.6, 8, QColor(150, 150, 170));
    // The centres are about 7.8 apart and the radii add up to 9.8, so this wheel covers part of
    // the first.
    Ingranaggio(p, QPointF(11.5, 11.5), 4.2, 6, QColor(210, 170, 60));
    p.end();
    return ConGrigio(immagine);
}

QIcon Immagini::ZoomMeno()
{
    QPixmap immagine = Vuota(16, 16);
    QPainter p(&immagine);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(90, 60, 30), 2.6, Qt::SolidLine, Qt::RoundCap));
    // The handle comes before the lens, which hides its inner end.
    p.drawLine(QPointF(10, 10), QPointF(14.5, 14.5));
    p.setPen(QPen(QColor(50, 50, 50), 1.4));
    p.setBrush(QColor(200, 230, 255));
    p.drawEllipse(QPointF(6.5, 6.5), 5, 5);
    p.setPen(QPen(QColor(180, 0, 0), 1.6));
    p.drawLine(QPointF(4, 6.5), QPointF(9, 6.5));
    p.end();
    return ConGrigio(immagine);
}

QIcon Immagini::Uscita()
{
    QPixmap immagine = Vuota(33, 31);
    QPainter p(&immagine);
    p.setRenderHint(QPainter::Antialiasing);
    // The door frame and the open door.
    p.setPen(QPen(QColor(60, 40, 20), 1.5));
    p.setBrush(QColor(40, 40, 40));
    p.drawRect(QRectF(17, 2, 13, 27));
    p.setBrush(QColor(170, 110, 50));
    QPolygonF anta;
    // The leaf hangs on the frame's left edge and ends at x 24, leaving the dark opening visible
    // to its right.
    anta << QPointF(17, 2) << QPointF(24, 5) << QPointF(24, 30) << QPointF(17, 29);
    p.drawPolygon(anta);
    // The arrow going in.
    p.setPen(QPen(QColor(0, 120, 0), 3, Qt::SolidLine, Qt::RoundCap));
    // The shaft stops at x 14, where the head, from x 12 to 19, covers its round end.
    p.drawLine(QPointF(2, 16), QPointF(14, 16));
    p.setBrush(QColor(0, 120, 0));
    // Without this the 3 pixel pen would also outline the head and blunt its tip.
    p.setPen(Qt::NoPen);
    QPolygonF punta;
    punta << QPointF(19, 16) << QPointF(12, 10) << QPointF(12, 22);
    p.drawPolygon(punta);
    p.end();
    return ConGrigio(immagine);
}

QIcon Immagini::Informazioni()
{
    QPixmap immagine = Vuota(16, 16);
    QPainter p(&immagine);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(180, 140, 0), 1));
    p.setBrush(QColor(255, 220, 0));
    // The half-pixel inset keeps the one-pixel outline wholly inside the picture.
    p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
    QFont font(QStringLiteral("DejaVu Sans"));
    // A size in pixels, not points, keeps the sign fitting the disc whatever the screen's
    // resolution.
    font.setPixelSize(12);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(210, 0, 0));
    p.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("?"));
    p.end();
    return ConGrigio(immagine);
}

QIcon Immagini::Torcia()
{
    QPixmap immagine = Vuota(16, 16);
    QPainter p(&immagine);
    p.setRenderHint(QPainter::Antialiasing);
    QPolygonF luce;
    luce << QPointF(7, 6) << QPointF(16, 0) << QPointF(16, 12);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 235, 80, 200));
    // Painted before the body, which then covers the beam's narrow end at (7, 6).
    p.drawPolygon(luce);
    p.setBrush(QColor(80, 80, 90));
    p.setPen(QPen(QColor(30, 30, 30), 0.8));
    QPolygonF corpo;
    corpo << QPointF(0.5, 9) << QPointF(7, 3.5) << QPointF(9, 7.5) << QPointF(2.5, 13);
    p.drawPolygon(corpo);
    p.end();
    return ConGrigio(immagine);
}

QIcon Immagini::Ok()
{
    QPixmap immagine = Vuota(16, 16);
    QPainter p(&immagine);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 140, 0), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF() << QPointF(2.5, 8.5) << QPointF(6.5, 12.5) << QPointF(13.5, 3.5));
    p.end();
    return ConGrigio(immagine);
}

QIcon Immagini::Annulla()
{
    QPixmap immagine = Vuota(16, 16);
    QPainter p(&immagine);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(200, 0, 0), 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
    p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
    p.end();
    return ConGrigio(immagine);
}

namespace {

// Leaves its own pen and brush set on the painter, so a caller sets them again before drawing
// other shapes.
void Foglio(QPainter& p, const QRectF& riquadro)
{
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(Qt::white);
    p.drawRect(riquadro);
}

// A little equation-of-time curve, as on the chart.
void Curva(QPainter& p, const QRectF& riquadro)
{
    QPainterPath curva;
    for (int i = 0; i <= 12; ++i) {
        const double t = i / 12.0;
        // The minus turns positive values upwards. The swing is 0.45 of the height either way, so
        // the line stays inside the box; at t = 0 it starts about 0.25 of the height above the
        // middle.
        const QPointF punto(riquadro.left() + t * riquadro.width(),
                            riquadro.center().y() - 0.45 * riquadro.height() * std::sin(2.0 * M_PI * t + 0.6));
        i == 0 ? curva.moveTo(punto) : curva.lineTo(punto);
    }
    p.setPen(QPen(QColor(210, 0, 0), 1.2));
    // A brush left from an earlier shape would fill the area between the curve and its chord.
    p.setBrush(Qt::NoBrush);
    p.drawPath(curva);
}

} // namespace

QIcon Immagini::Salva()
{
    QPixmap immagine = Vuota(16, 16);
    QPainter p(&immagine);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(20, 30, 70), 1));
    p.setBrush(QColor(50, 80, 160));
    p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 1.5, 1.5);
    p.fillRect(QRectF(4, 2, 8, 4), QColor(200, 200, 210));
    // The slot has the body's colour, so it looks cut through the shutter.
    p.fillRect(QRectF(9.5, 2.5, 1.5, 3), QColor(50, 80, 160));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(3.5, 8, 9, 5.5));
    Curva(p, QRectF(4, 8.5, 8, 4.5));
    p.end();
    return ConGrigio(immagine);
}

QIcon Immagini::Tabella()
{
    QPixmap immagine = Vuota(16, 16);
    QPainter p(&immagine);
    Foglio(p, QRectF(1.5, 1.5, 13, 13));
    p.fillRect(QRectF(2, 2, 12, 3), QColor(60, 130, 60));
    p.setPen(QColor(150, 150, 150));
    // Rules at y 7, 10 and 13. The upright ones start at y 5, below the green band, which stays
    // undivided.
    for (int y = 7; y <= 13; y += 3)
        p.drawLine(2, y, 14, y);
    p.drawLine(6, 5, 6, 14);
    p.drawLine(10, 5, 10, 14);
    p.end();
    return ConGrigio(immagine);
}

QIcon Immagini::Copia()
{
    QPixmap immagine = Vuota(16, 16);
    QPainter p(&immagine);
    p.setRenderHint(QPainter::Antialiasing);
    Foglio(p, QRectF(1.5, 1.5, 9, 10));
    // Shifted by 4 and 3 pixels, this sheet hides most of the first, so only this one gets a
    // curve.
    Foglio(p, QRectF(5.5, 4.5, 9, 10));
    Curva(p, QRectF(6.5, 6.5, 7, 6));
    p.end();
    return ConGrigio(immagine);
}

QIcon Immagini::Stampa()
{
    QPixmap immagine = Vuota(16, 16);
    QPainter p(&immagine);
    p.setRenderHint(QPainter::Antialiasing);
    // From back to front: the sheet fed in, the printer's body over its lower edge, then the
    // printed sheet over the body.
    Foglio(p, QRectF(4.5, 0.5, 7, 6));
    p.setPen(QPen(QColor(50, 50, 50), 1));
    p.setBrush(QColor(150, 150, 160));
    p.drawRoundedRect(QRectF(0.5, 5.5, 15, 6), 1.5, 1.5);
    p.fillRect(QRectF(12, 7, 2, 1), QColor(0, 170, 0));
    Foglio(p, QRectF(3.5, 9.5, 9, 6));
    Curva(p, QRectF(4.5, 10.5, 7, 4));
    p.end();
    return ConGrigio(immagine);
}

QIcon Immagini::Anteprima()
{
    QPixmap immagine = Vuota(16, 16);
    QPainter p(&immagine);
    p.setRenderHint(QPainter::Antialiasing);
    Foglio(p, QRectF(0.5, 0.5, 11, 14));
    Curva(p, QRectF(1.5, 2.5, 9, 5));
    p.setPen(QPen(QColor(90, 60, 30), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(12, 12), QPointF(15, 15));
    p.setPen(QPen(QColor(50, 50, 50), 1.2));
    // Partly transparent, so the sheet shows through the lens.
    p.setBrush(QColor(200, 230, 255, 200));
    p.drawEllipse(QPointF(9.5, 9.5), 3.5, 3.5);
    p.end();
    return ConGrigio(immagine);
}
