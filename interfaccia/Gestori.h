// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "interfaccia/MessaggiUtente.h"

#include <QString>

#include <utility>

class QWidget;

// No failure ever leaves an event handler: the handler's body runs here, and
// any exception it throws is answered, by default with a plain box (OK, no
// icon) whose text names the handler and whose title names the unit. What the
// body did before the failure stays done.
class Gestori
{
public:
    template <typename Corpo>
    static void Protetto(QWidget* genitore, const QString& testo, const QString& titolo, Corpo&& corpo)
    {
        ProtettoCon(std::forward<Corpo>(corpo), [&] { MessaggiUtente::Informa(genitore, testo, titolo); });
    }

    // The same, with another answer to the failure.
    template <typename Corpo, typename Risposta>
    static void ProtettoCon(Corpo&& corpo, Risposta&& risposta)
    {
        try {
            corpo();
        } catch (...) {
            risposta();
        }
    }
};
