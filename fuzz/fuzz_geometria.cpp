// SPDX-License-Identifier: GPL-3.0-or-later
// The stored window geometry: a store file made from the input, restored on a
// window, offscreen, on two screens side by side.
#include "fuzz/Verifica.h"
#include "interfaccia/GeometriaFinestra.h"
#include "interfaccia/Preferenze.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

const QString kArchivio = QStringLiteral("EquazioneTempo.ini");
const QRect kProgetto(161, 203, 759, 386);
const QSize kMinimaEsterna(767, 413);

QTemporaryDir* cartella = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" EQT_SCHERMI);
    static QApplication applicazione(*argc, *argv);
    cartella = new QTemporaryDir();
    qputenv("XDG_CONFIG_HOME", cartella->path().toLocal8Bit());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t dimensione)
{
    {
        QFile file(cartella->path() + QLatin1Char('/') + kArchivio);
        VERIFICA(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(reinterpret_cast<const char*>(dati), static_cast<qint64>(dimensione));
    }
    QWidget finestra;
    finestra.move(kProgetto.topLeft());
    finestra.resize(kProgetto.size());
    GeometriaFinestra geometria(&finestra, kMinimaEsterna);
    try {
        Preferenze preferenze;
        geometria.Ripristina(preferenze);
    } catch (const ErroreArchivio&) {
        return 0;
    }
    const QRect esterna = finestra.frameGeometry();
    if (esterna == kProgetto)
        return 0;
    // Within the floors and the largest screen, and already reachable.
    QList<QRect> aree;
    for (const QScreen* schermo : QGuiApplication::screens())
        aree.append(schermo->availableGeometry());
    VERIFICA(esterna.width() >= kMinimaEsterna.width() && esterna.width() <= 1920);
    VERIFICA(esterna.height() >= kMinimaEsterna.height() && esterna.height() <= 1080);
    VERIFICA(GeometriaFinestra::Raggiungibile(esterna, aree, kMinimaEsterna) == esterna);
    return 0;
}
