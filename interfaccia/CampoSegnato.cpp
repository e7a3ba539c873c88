// SPDX-License-Identifier: GPL-3.0-or-later
#include "interfaccia/CampoSegnato.h"

#include <QApplication>
#include <QLineEdit>
#include <QPalette>

namespace {

const QColor kFondoErrato(0xff, 0xd8, 0xd8);

} // namespace

void CampoSegnato::Segna(QLineEdit* campo, bool buono)
{
    QPalette tavolozza = campo->palette();
    tavolozza.setColor(QPalette::Base, buono ? QApplication::palette(campo).color(QPalette::Base) : kFondoErrato);
    campo->setPalette(tavolozza);
}

bool CampoSegnato::Segnato(const QLineEdit* campo)
{
    return campo->palette().color(QPalette::Base) == kFondoErrato;
}
