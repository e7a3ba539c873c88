// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

class QPushButton;
class QWidget;

// The dialogs' standard buttons: "OK" with a check mark, the default for Enter,
// and "Cancel" with a cross; neither becomes the default by taking the focus.
class PulsantiDialogo
{
public:
    static QPushButton* Ok(QWidget* dialogo, const QRect& posizione, bool predefinito = true);
    static QPushButton* Annulla(QWidget* dialogo, const QRect& posizione);
    // Return and Enter press the button while it has the focus, as Space does.
    static void InvioPreme(QPushButton* pulsante);
};
