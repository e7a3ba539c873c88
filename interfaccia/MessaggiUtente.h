// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

// The program's two kinds of modal message: a plain box (OK, no icon) and the
// error dialog (caption "Error", error icon, OK).
class MessaggiUtente
{
public:
    static void Informa(QWidget* genitore, const QString& testo, const QString& titolo);
    static void Errore(QWidget* genitore, const QString& testo);
};
