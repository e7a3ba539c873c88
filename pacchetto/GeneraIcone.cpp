// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the program's icon at the sizes the desktop asks for, from its one
// SVG source, as LATO.png each and all of them in one Windows icon,
// icona.ico: GeneraIcone SORGENTE CARTELLA LATO...
#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>

#include <cstdio>
#include <vector>

namespace {

void Aggiungi16(QByteArray& dati, quint16 valore)
{
    const quint16 le = qToLittleEndian(valore);
    dati.append(reinterpret_cast<const char*>(&le), sizeof le);
}

void Aggiungi32(QByteArray& dati, quint32 valore)
{
    const quint32 le = qToLittleEndian(valore);
    dati.append(reinterpret_cast<const char*>(&le), sizeof le);
}

// An ICO file whose images are PNG, as Windows reads them since Vista: a
// header, a directory entry per image (256 written as 0), then the images.
QByteArray Ico(const std::vector<std::pair<int, QByteArray>>& immagini)
{
    QByteArray dati;
    Aggiungi16(dati, 0);
    Aggiungi16(dati, 1);
    Aggiungi16(dati, static_cast<quint16>(immagini.size()));
    quint32 posizione = 6 + 16 * static_cast<quint32>(immagini.size());
    for (const auto& [lato, png] : immagini) {
        dati.append(static_cast<char>(lato >= 256 ? 0 : lato));
        dati.append(static_cast<char>(lato >= 256 ? 0 : lato));
        dati.append('\0');
        dati.append('\0');
        Aggiungi16(dati, 1);
        Aggiungi16(dati, 32);
        Aggiungi32(dati, static_cast<quint32>(png.size()));
        Aggiungi32(dati, posizione);
        posizione += static_cast<quint32>(png.size());
    }
    for (const auto& immagine : immagini)
        dati.append(immagine.second);
    return dati;
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication applicazione(argc, argv);
    if (argc < 4) {
        std::fputs("Uso: GeneraIcone SORGENTE.svg CARTELLA LATO...\n", stderr);
        return 2;
    }
    QSvgRenderer disegno(QString::fromLocal8Bit(argv[1]));
    if (!disegno.isValid())
        return 1;
    const QString cartella = QString::fromLocal8Bit(argv[2]);
    std::vector<std::pair<int, QByteArray>> perIco;
    for (int i = 3; i < argc; ++i) {
        const int lato = QString::fromLatin1(argv[i]).toInt();
        QImage immagine(lato, lato, QImage::Format_ARGB32_Premultiplied);
        immagine.fill(Qt::transparent);
        QPainter pittore(&immagine);
        pittore.setRenderHint(QPainter::Antialiasing);
        disegno.render(&pittore);
        pittore.end();
        QByteArray png;
        QBuffer buffer(&png);
        if (!buffer.open(QIODevice::WriteOnly) || !immagine.save(&buffer, "PNG"))
            return 1;
        QFile file(QStringLiteral("%1/%2.png").arg(cartella).arg(lato));
        if (!file.open(QIODevice::WriteOnly) || file.write(png) != png.size())
            return 1;
        if (lato <= 256)
            perIco.emplace_back(lato, png);
    }
    const QByteArray contenuto = Ico(perIco);
    QFile ico(cartella + QStringLiteral("/icona.ico"));
    return ico.open(QIODevice::WriteOnly) && ico.write(contenuto) == contenuto.size() ? 0 : 1;
}
