// SPDX-License-Identifier: GPL-3.0-or-later
#include "equazione/ConfrontoAnni.h"

#include "base/Calendario.h"

#include <QRegularExpression>

#include <algorithm>

std::vector<int> ConfrontoAnni::Predefiniti()
{
    return {1246, 2026, 4000, 6000};
}

// All or nothing: the first bad entry ends the reading with its reason. The years keep the order
// typed, so "2026; 1246" gives {2026, 1246}.
std::optional<std::vector<int>> ConfrontoAnni::LeggiAnni(const QString& testo, QString* motivo)
{
    static const QRegularExpression separatori(QStringLiteral("[,;\\s]+"));
    // The whole entry must match, so "-5" and "20260" become 0 and are refused below; "0000"
    // matches but is 0 too. Four digits cannot overflow toInt.
    static const QRegularExpression cifre(QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{1,4}")));
    const auto rifiuta = [motivo](const QString& perche) -> std::optional<std::vector<int>> {
        if (motivo)
            *motivo = perche;
        return std::nullopt;
    };
    std::vector<int> anni;
    for (const QString& parte : testo.split(separatori, Qt::SkipEmptyParts)) {
        const int anno = cifre.match(parte).hasMatch() ? parte.toInt() : 0;
        if (anno < 1)
            return rifiuta(tr("%1 non è un anno dal 1 al 9999").arg(parte));
        // Values are compared, not spellings: "0800" repeats "800".
        if (std::find(anni.begin(), anni.end(), anno) != anni.end())
            return rifiuta(tr("l'anno %1 è ripetuto").arg(anno));
        anni.push_back(anno);
    }
    // Reached with nothing read when the text is empty or holds separators alone.
    if (anni.empty())
        return rifiuta(tr("nessun anno"));
    if (static_cast<int>(anni.size()) > kAnniMassimi)
        return rifiuta(tr("più di %1 anni").arg(kAnniMassimi));
    return anni;
}

QString ConfrontoAnni::Testo(const std::vector<int>& anni)
{
    QStringList parti;
    for (int anno : anni)
        parti << QString::number(anno);
    return parti.join(QStringLiteral(", "));
}

// Days since 1 January of the day's own year: 1 January gives 0, 1 February 31.
double ConfrontoAnni::Posizione(TDateTime giorno)
{
    TDateTime capodanno = 0.0;
    Calendario::Codifica(Calendario::Decodifica(giorno).anno, 1, 1, capodanno);
    return giorno - capodanno;
}

EsitoCorsa ConfrontoAnni::Anno(int anno, Curva& curva)
{
    // Clears an earlier curve first, so a year outside the calendar leaves the number and no
    // points.
    curva = Curva{};
    curva.anno = anno;
    RichiestaCorsa richiesta;
    if (!Calendario::Codifica(anno, 1, 1, richiesta.inizio) || !Calendario::Codifica(anno, 12, 31, richiesta.fine))
        return {false, tr("anno fuori dal calendario")};
    ValoriGiorni valori;
    const EsitoCorsa esito = CorsaGrafico::Esegui(richiesta, valori);
    curva.minuti = std::move(valori.rossi);
    curva.posizioni.reserve(curva.minuti.size());
    // The index is the day's distance from 1 January, the scale Posizione uses, so different years
    // line up.
    for (std::size_t i = 0; i < curva.minuti.size(); ++i)
        curva.posizioni.push_back(static_cast<double>(i));
    return esito;
}
