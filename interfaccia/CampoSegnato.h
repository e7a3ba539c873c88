// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QLineEdit;

// A box whose text is refused turns pink, and back when the text is good. By
// its palette: a style sheet would take the dialog's font away from the box.
class CampoSegnato
{
public:
    static void Segna(QLineEdit* campo, bool buono);
    static bool Segnato(const QLineEdit* campo);
};
