// SPDX-License-Identifier: GPL-3.0-or-later
// The chart tool end to end: arguments made from the input (split at every
// zero byte). Whatever --uscita names, the file is written inside a folder of
// the harness's own: only the name's last part is kept, so no input can write
// elsewhere.
#include "base/Versione.h"
#include "fuzz/StrumentoInCartella.h"
#include "interfaccia/Caratteri.h"
#include "strumenti/ProgrammaGrafico.h"

#include <QApplication>

namespace {

constexpr int kMassimoArgomenti = 10;

QTemporaryDir* cartella = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication applicazione(*argc, *argv);
    Caratteri::Installa();
    cartella = new QTemporaryDir();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t dimensione)
{
    const EsitoInCartella e = EseguiInCartella<ProgrammaGrafico>(dati, dimensione, kMassimoArgomenti, *cartella);
    switch (e.stato) {
    case 0:
        VERIFICA(e.errore.empty());
        if (e.uscita.empty()) {
            // One whole file of the format its name asks for, no temporary left.
            VERIFICA(e.scritti.size() == 1);
            QFile file(cartella->filePath(e.scritti.first()));
            VERIFICA(file.open(QIODevice::ReadOnly));
            const QByteArray inizioFile = file.read(8);
            const QString estensione = QFileInfo(e.scritti.first()).suffix().toLower();
            VERIFICA(estensione == QLatin1String("png")   ? inizioFile.startsWith("\x89PNG")
                     : estensione == QLatin1String("svg") ? inizioFile.startsWith("<?xml")
                                                          : inizioFile.startsWith("%PDF"));
        } else {
            VERIFICA(e.uscita.rfind("Uso: equazione-tempo-grafico", 0) == 0 ||
                     e.uscita == Versione::Testo(QStringLiteral("equazione-tempo-grafico")).toStdString());
            VERIFICA(e.scritti.isEmpty());
        }
        break;
    case 1:
    case 2:
        // A failure writes nothing on standard output and leaves no file.
        VERIFICA(e.uscita.empty());
        VerificaMessaggio(e.errore, "equazione-tempo-grafico");
        VERIFICA(e.scritti.isEmpty());
        break;
    default:
        VERIFICA(false);
    }
    return 0;
}
