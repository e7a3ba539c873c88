// SPDX-License-Identifier: GPL-3.0-or-later
#include "interfaccia/Caratteri.h"

#include <QStringList>

void Caratteri::Installa()
{
    QFont::insertSubstitutions(
        QStringLiteral("MS Sans Serif"),
        {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Courier New"),
                               {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")});
}

QFont Caratteri::Interfaccia(bool grassetto)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    font.setBold(grassetto);
    return font;
}

QFont Caratteri::Titolo(int pixel, bool grassetto)
{
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(pixel);
    font.setBold(grassetto);
    return font;
}
