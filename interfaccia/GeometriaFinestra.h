// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QEvent>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

class Preferenze;
class QWidget;

// The place and outer size of a top-level window, kept in the preferences
// (Preferenze::Voce::FinestraSinistra, FinestraAlto, FinestraAltezza and
// FinestraLarghezza: "Left", "Top", "Height" and "Width" of "Orvana").
//
// Restoring follows the window's stored-geometry rules: no "Left" (or -1)
// restores nothing; a "Top" of -1 keeps the designed top edge; the outer
// height and width never go below their floors; each value takes effect as
// soon as it is read, so a store that fails halfway leaves what came before.
// Beyond those rules a stored geometry never makes the window larger than the
// screens' available area nor leaves its title bar where no one can reach it.
class GeometriaFinestra
{
public:
    GeometriaFinestra(QWidget* finestra, QSize minimaEsterna);

    // Throws ErroreArchivio when the store fails.
    void Ripristina(Preferenze& preferenze);
    // The window's outer bounds as it reports them now, whatever its state.
    void Salva(Preferenze& preferenze) const;

    // The window hands every event here after handling it: a restored outer
    // size is made good once the window manager has framed the window.
    void Evento(QEvent::Type tipo);

    // The outer bounds a restored window gets on screens with the given
    // available areas: no larger than the largest area (but not below the
    // floors), and, when its title bar would be out of reach, moved to lie
    // inside the nearest area where it fits, else at that area's top left.
    static QRect Raggiungibile(const QRect& esterna, const QList<QRect>& aree, QSize minimaEsterna);

private:
    void ImpostaAltezzaEsterna(int altezza);
    void ImpostaLarghezzaEsterna(int larghezza);
    bool CorniceInAttesa() const;
    void CorreggiCornice();

    QWidget* finestra;
    QSize minimaEsterna;
    // The outer size restored before the window manager's frame was known.
    QSize esternaRipristinata;
};
