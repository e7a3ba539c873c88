// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/Testi.h"

#include <QRegularExpression>

// Rewrites text from outside for messages, headings and file names. Each function builds a new
// string and leaves its argument alone; NomeFileDiLuogo relies on PerNomeFile for the place, while
// the other two work alone, going through the UTF-16 units in order.
QString Testi::Visibile(const QString& testo)
{
    QString visibile;
    visibile.reserve(testo.size());
    for (const QChar c : testo) {
        const char16_t u = c.unicode();
        if (u == u'\n')
            visibile += QLatin1String("\\n");
        else if (u == u'\t')
            visibile += QLatin1String("\\t");
        else if (u == u'\r')
            visibile += QLatin1String("\\r");
        else if (u < 0x100 && c.category() == QChar::Other_Control)
            visibile += QStringLiteral("\\x%1").arg(u, 2, 16, QLatin1Char('0'));
        else if (c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line ||
                 c.category() == QChar::Separator_Paragraph)
            visibile += QStringLiteral("\\u{%1}").arg(u, 4, 16, QLatin1Char('0'));
        else
            visibile += c;
    }
    return visibile;
}

QString Testi::SoloStampabili(const QString& testo)
{
    QString stampabile;
    stampabile.reserve(testo.size());
    for (qsizetype i = 0; i < testo.size(); ++i) {
        const QChar c = testo.at(i);
        // A valid pair is copied whole and its low half skipped, so the surrogate test below meets
        // only unpaired halves.
        if (c.isHighSurrogate() && i + 1 < testo.size() && testo.at(i + 1).isLowSurrogate()) {
            stampabile += c;
            stampabile += testo.at(++i);
            continue;
        }
        const char16_t u = c.unicode();
        if (c.isSurrogate() || u == 0xFFFE || u == 0xFFFF || c.category() == QChar::Other_Control ||
            c.category() == QChar::Separator_Line || c.category() == QChar::Separator_Paragraph)
            continue;
        stampabile += c;
    }
    return stampabile;
}

QString Testi::PerNomeFile(const QString& testo)
{
    constexpr int kMassimo = 40;
    static const QRegularExpression altro(QStringLiteral("[^\\p{L}\\p{N}]+"));
    QString nome = testo;
    nome.replace(altro, QStringLiteral("-"));
    // Cutting comes before trimming, so a dash left last by the cut is removed too.
    nome = nome.left(kMassimo);
    while (nome.startsWith(QLatin1Char('-')))
        nome.remove(0, 1);
    while (nome.endsWith(QLatin1Char('-')))
        nome.chop(1);
    return nome;
}

QString Testi::NomeFileDiLuogo(const QString& prefisso, const QString& luogo, int anno, const QString& estensione)
{
    const QString nome = PerNomeFile(luogo);
    // A name of punctuation alone, such as "?!", comes back empty, and its underscore goes with
    // it.
    const QString base = nome.isEmpty() ? QStringLiteral("%1_%2").arg(prefisso).arg(anno)
                                        : QStringLiteral("%1_%2_%3").arg(prefisso, nome).arg(anno);
    return base + QLatin1Char('.') + estensione;
}
