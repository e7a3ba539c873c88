// The noon-mark tool end to end: arguments made from the input (split at every
// zero byte). Whatever --uscita names, the file is written inside a folder of
// the harness's own: only the name's last part is kept, so no input can write
// elsewhere.
#include "fuzz/Verifica.h"
#include "grafico/Caratteri.h"
#include "tools/ProgrammaMeridiana.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr int kMassimoArgomenti = 10;

QTemporaryDir* cartella = nullptr;

// One line, printable: no control character, whatever the arguments held.
void VerificaMessaggio(const std::string& errore)
{
    VERIFICA(!errore.empty() && errore.back() == '\n');
    VERIFICA(errore.find('\n') == errore.size() - 1);
    VERIFICA(errore.rfind("equazione-tempo-meridiana: ", 0) == 0);
    for (const QChar c : QString::fromUtf8(errore.data(), static_cast<qsizetype>(errore.size() - 1)))
        VERIFICA(c.category() != QChar::Other_Control && c.category() != QChar::Separator_Line &&
                 c.category() != QChar::Separator_Paragraph);
}

// What the folder holds, hidden files included.
QStringList Contenuto()
{
    return QDir(cartella->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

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
    QStringList argomenti;
    const char* testo = reinterpret_cast<const char*>(dati);
    std::size_t inizio = 0;
    for (std::size_t i = 0; i <= dimensione && argomenti.size() < kMassimoArgomenti; ++i)
        if (i == dimensione || testo[i] == '\0') {
            argomenti.append(QString::fromUtf8(testo + inizio, static_cast<qsizetype>(i - inizio)));
            inizio = i + 1;
        }
    // Every name of a file to write goes into the harness's folder.
    for (int i = 0; i < argomenti.size(); ++i) {
        QString& a = argomenti[i];
        const auto dentro = [](const QString& nome) { return cartella->filePath(QFileInfo(nome).fileName()); };
        if (a.startsWith(QLatin1String("--uscita=")))
            a = QStringLiteral("--uscita=") + dentro(a.mid(9));
        else if (a == QLatin1String("--uscita") && i + 1 < argomenti.size())
            argomenti[i + 1] = dentro(argomenti[i + 1]);
    }
    for (const QString& nome : Contenuto())
        QFile::remove(cartella->filePath(nome));

    char* bufferUscita = nullptr;
    std::size_t lunghezzaUscita = 0;
    std::FILE* flussoUscita = open_memstream(&bufferUscita, &lunghezzaUscita);
    char* bufferErrore = nullptr;
    std::size_t lunghezzaErrore = 0;
    std::FILE* flussoErrore = open_memstream(&bufferErrore, &lunghezzaErrore);
    const int stato = ProgrammaMeridiana::Esegui(argomenti, flussoUscita, flussoErrore);
    std::fclose(flussoUscita);
    std::fclose(flussoErrore);
    const std::string uscita(bufferUscita, lunghezzaUscita);
    const std::string errore(bufferErrore, lunghezzaErrore);
    std::free(bufferUscita);
    std::free(bufferErrore);

    const QStringList scritti = Contenuto();
    switch (stato) {
    case 0:
        VERIFICA(errore.empty());
        if (scritti.size() == 1) {
            // One whole file of the format its name asks for, no temporary left.
            VERIFICA(uscita.empty());
            QFile file(cartella->filePath(scritti.first()));
            VERIFICA(file.open(QIODevice::ReadOnly));
            const QByteArray inizioFile = file.read(9);
            const QString estensione = QFileInfo(scritti.first()).suffix().toLower();
            VERIFICA(estensione == QLatin1String("csv")   ? inizioFile.startsWith("data,ora")
                     : estensione == QLatin1String("svg") ? inizioFile.startsWith("<?xml")
                     : estensione == QLatin1String("dxf") ? inizioFile.startsWith("0\nSECTION")
                                                          : inizioFile.startsWith("%PDF"));
        } else {
            VERIFICA(scritti.isEmpty());
            VERIFICA(uscita.rfind("data,ora,x_mm,y_mm,declinazione_gradi,equazione_minuti\n", 0) == 0 ||
                     uscita.rfind("Uso: equazione-tempo-meridiana", 0) == 0 ||
                     uscita == "equazione-tempo-meridiana " EQT_VERSIONE "\n");
        }
        break;
    case 1:
    case 2:
        // A failure writes nothing on standard output and leaves no file.
        VERIFICA(uscita.empty());
        VerificaMessaggio(errore);
        VERIFICA(scritti.isEmpty());
        break;
    default:
        VERIFICA(false);
    }
    return 0;
}
