// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialoghi/Domande.h"

#include "equazione/ConfrontoAnni.h"
#include "interfaccia/MessaggiUtente.h"

#include <QInputDialog>

// Asks for one year or a list of years in a modal input box and gives nothing on a cancel. The
// year's box keeps its number between 1 and 9999 by itself, while the list is free text that is
// parsed once the box has closed.
std::optional<int> Domande::Anno(QWidget* genitore, int attuale)
{
    bool confermato = false;
    const int anno =
        QInputDialog::getInt(genitore, tr("Anno"), tr("L'intervallo dal 1° gennaio al 31 dicembre dell'anno:"), attuale,
                             1, 9999, 1, &confermato);
    if (!confermato)
        return std::nullopt;
    return anno;
}

std::optional<std::vector<int>> Domande::Anni(QWidget* genitore, const std::vector<int>& attuali)
{
    bool confermato = false;
    const QString testo = QInputDialog::getText(genitore, tr("Confronto fra anni"),
                                                tr("Da uno a otto anni, dal 1 al 9999, separati da virgole:"),
                                                QLineEdit::Normal, ConfrontoAnni::Testo(attuali), &confermato);
    if (!confermato)
        return std::nullopt;
    QString motivo;
    const auto anni = ConfrontoAnni::LeggiAnni(testo, &motivo);
    // The input box is gone by now, so a refused list is not offered again for correction.
    if (!anni)
        MessaggiUtente::Errore(genitore, tr("Anni non validi: %1").arg(motivo));
    return anni;
}
