// SPDX-License-Identifier: GPL-3.0-or-later
#include "interfaccia/PulsantiDialogo.h"

#include "interfaccia/Caratteri.h"
#include "interfaccia/Immagini.h"

#include <QPushButton>

namespace {

QPushButton* Pulsante(QWidget* dialogo, const QIcon& icona, const QString& testo, const QRect& posizione)
{
    auto* pulsante = new QPushButton(icona, testo, dialogo);
    pulsante->setFont(Caratteri::Interfaccia());
    pulsante->setGeometry(posizione);
    pulsante->setAutoDefault(false);
    return pulsante;
}

} // namespace

QPushButton* PulsantiDialogo::Ok(QWidget* dialogo, const QRect& posizione, bool predefinito)
{
    QPushButton* pulsante = Pulsante(dialogo, Immagini::Ok(), QStringLiteral("OK"), posizione);
    pulsante->setDefault(predefinito);
    return pulsante;
}

QPushButton* PulsantiDialogo::Annulla(QWidget* dialogo, const QRect& posizione)
{
    return Pulsante(dialogo, Immagini::Annulla(), QStringLiteral("Cancel"), posizione);
}
