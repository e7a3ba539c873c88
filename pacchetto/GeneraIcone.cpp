// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the program's icon at the sizes the desktop asks for, from its one
// SVG source: GeneraIcone SORGENTE CARTELLA LATO...
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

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
    for (int i = 3; i < argc; ++i) {
        const int lato = QString::fromLatin1(argv[i]).toInt();
        QImage immagine(lato, lato, QImage::Format_ARGB32_Premultiplied);
        immagine.fill(Qt::transparent);
        QPainter pittore(&immagine);
        pittore.setRenderHint(QPainter::Antialiasing);
        disegno.render(&pittore);
        pittore.end();
        if (!immagine.save(QStringLiteral("%1/%2.png").arg(QString::fromLocal8Bit(argv[2])).arg(lato)))
            return 1;
    }
    return 0;
}
