// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/widget/CodaModali.h"

#include <QLocale>
#include <QObject>
#include <QTemporaryDir>

#include <functional>
#include <memory>

// What every widget suite sets up before each test and takes down after it: a
// configuration folder of its own (no test reads or writes the user's store),
// Italian regional settings, and the queue that answers modal windows; at the
// end, the modals left over are closed before and after the test's windows go.
class ProvaWidget : public QObject
{
protected:
    // Without the queue for suites that answer their modals themselves.
    void PreparaAmbiente(bool conModali = true)
    {
        cartella = std::make_unique<QTemporaryDir>();
        qputenv("XDG_CONFIG_HOME", cartella->path().toLocal8Bit());
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        if (conModali)
            modali = std::make_unique<CodaModali>();
    }

    // distruggi destroys what the test built.
    void SmontaAmbiente(const std::function<void()>& distruggi)
    {
        CodaModali::ChiudiRimasti();
        distruggi();
        CodaModali::ChiudiRimasti();
        modali.reset();
        cartella.reset();
    }

    std::unique_ptr<QTemporaryDir> cartella;
    std::unique_ptr<CodaModali> modali;
};
