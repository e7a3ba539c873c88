// SPDX-License-Identifier: GPL-3.0-or-later
#include "interfaccia/MessaggiUtente.h"

#include <QMessageBox>

// Runs each message box in its own modal loop, so a call returns only after the user has closed
// the box.
void MessaggiUtente::Informa(QWidget* genitore, const QString& testo, const QString& titolo)
{
    QMessageBox box(QMessageBox::NoIcon, titolo, testo, QMessageBox::Ok, genitore);
    box.exec();
}

void MessaggiUtente::Errore(QWidget* genitore, const QString& testo)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Error"), testo, QMessageBox::Ok, genitore);
    box.exec();
}
