// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/Lingua.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace {

const QString kItaliano = QStringLiteral("it");
const QString kInglese = QStringLiteral("en");

// One program translator and one of Qt's at a time; the application keeps
// pointers to them, so they live as long as the program.
std::unique_ptr<QTranslator> programma;
std::unique_ptr<QTranslator> qt;

void Sostituisci(std::unique_ptr<QTranslator>& attuale, std::unique_ptr<QTranslator> nuovo)
{
    if (attuale)
        QCoreApplication::removeTranslator(attuale.get());
    attuale = std::move(nuovo);
    if (attuale)
        QCoreApplication::installTranslator(attuale.get());
}

std::unique_ptr<QTranslator> Carica(const QString& nome, const QString& cartella)
{
    auto traduttore = std::make_unique<QTranslator>();
    if (!traduttore->load(nome, cartella))
        return nullptr;
    return traduttore;
}

} // namespace

QString Lingua::Scelta(const QStringList& lingueUtente)
{
    for (const QString& lingua : lingueUtente) {
        // "it", "it-IT", "it_CH.UTF-8": a two-letter code, alone or followed
        // by a separator. "C", "POSIX" and "ita" name none of ours.
        if (lingua.size() < 2)
            continue;
        const QString codice = lingua.left(2).toLower();
        const bool soloCodice = lingua.size() == 2 || lingua.at(2) == QLatin1Char('-') ||
                                lingua.at(2) == QLatin1Char('_') || lingua.at(2) == QLatin1Char('.');
        if (soloCodice && codice == kItaliano)
            return kItaliano;
        if (soloCodice && codice == kInglese)
            return kInglese;
    }
    return kInglese;
}

QString Lingua::Installa(const QStringList& lingueUtente)
{
    const QString lingua = Scelta(lingueUtente);
    // The source texts are Italian: English is the one translation.
    Sostituisci(programma,
                lingua == kInglese ? Carica(QStringLiteral("equazione-tempo_en"), QStringLiteral(":/i18n")) : nullptr);
    Sostituisci(qt, Carica(QStringLiteral("qtbase_") + lingua, QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    return lingua;
}
