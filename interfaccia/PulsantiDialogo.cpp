// SPDX-License-Identifier: GPL-3.0-or-later
#include "interfaccia/PulsantiDialogo.h"

#include "interfaccia/Caratteri.h"
#include "interfaccia/Immagini.h"

#include <QKeyEvent>
#include <QPushButton>

namespace {

// Makes the dialogs' buttons as children of the dialog, which deletes them, at fixed places
// without a layout. Ok and Annulla share Pulsante, which turns autoDefault off; only Ok can then
// be made the default. InvioPreme adds a key filter to a single button.
QPushButton* Pulsante(QWidget* dialogo, const QIcon& icona, const QString& testo, const QRect& posizione)
{
    auto* pulsante = new QPushButton(icona, testo, dialogo);
    pulsante->setFont(Caratteri::Interfaccia());
    pulsante->setGeometry(posizione);
    pulsante->setAutoDefault(false);
    return pulsante;
}

class Invio : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (evento->type() != QEvent::KeyPress)
            return false;
        const auto* tasto = static_cast<QKeyEvent*>(evento);
        auto* pulsante = qobject_cast<QPushButton*>(oggetto);
        // A held key clicks once, as repeats are ignored. The keypad's Enter carries
        // KeypadModifier, so that one is masked out; with Shift or Ctrl the key passes on.
        if (pulsante && (tasto->key() == Qt::Key_Return || tasto->key() == Qt::Key_Enter) && !tasto->isAutoRepeat() &&
            (tasto->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            pulsante->click();
            // Consumed, so the dialog does not press its default button as well.
            return true;
        }
        return false;
    }
};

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

void PulsantiDialogo::InvioPreme(QPushButton* pulsante)
{
    // The button owns its filter, so both go together.
    pulsante->installEventFilter(new Invio(pulsante));
}
