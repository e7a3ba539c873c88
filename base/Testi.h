// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Text from outside the program shown back to the user.
class Testi
{
public:
    // The text with every control character written as an escape ("\n", "\t",
    // "\r", else "\xHH" or "\u{HHHH}"), line and paragraph separators
    // included: echoed in a message it stays on one line and cannot drive a
    // terminal.
    static QString Visibile(const QString& testo);
};
