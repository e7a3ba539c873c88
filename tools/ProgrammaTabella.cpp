/*
 * Turns command-line arguments into a CSV table, one row a day between two dates, written to the
 * stream the caller passes. The options are read and checked first, then the header is written,
 * and CorsaGrafico fills the table as it computes. Messages go to the separate error stream, so
 * they don't mix with the rows. The result is the exit code: 0 for a full table, help or version,
 * 1 for failed output or calculation, 2 for bad arguments.
 */
#include "tools/ProgrammaTabella.h"

#include "calcolo/CorsaGrafico.h"
#include "calcolo/TabellaCsv.h"
#include "platform/Calendario.h"
#include "tools/OpzioniRiga.h"

#include <QLocale>

#include <optional>

namespace {

const char* const kUso = "Uso: equazione-tempo-tabella --inizio AAAA-MM-GG --fine AAAA-MM-GG [--obliquita N]\n"
                         "\n"
                         "Scrive sullo standard output, in formato CSV, l'equazione del tempo in minuti\n"
                         "(tempo medio meno tempo vero) per ogni giorno dall'inizio alla fine compresi.\n"
                         "Le date vanno dal 0001-01-01 al 9999-12-31, nel calendario gregoriano.\n"
                         "\n"
                         "  --inizio AAAA-MM-GG  primo giorno della tabella\n"
                         "  --fine AAAA-MM-GG    ultimo giorno della tabella\n"
                         "  --obliquita N        aggiunge la colonna obliquita_minuti, calcolata con\n"
                         "                       l'obliquità dell'eclittica N in gradi (decimali con il\n"
                         "                       punto o con la virgola, ad esempio 23.44 o 23,44)\n"
                         "  --help               mostra questo aiuto\n"
                         "  --version            mostra la versione\n"
                         "\n"
                         "Colonne: data,equazione_minuti[,obliquita_minuti]\n";

const char* const kProgramma = "equazione-tempo-tabella";

} // namespace

int ProgrammaTabella::Esegui(const QStringList& argomenti, std::FILE* uscita, std::FILE* errore)
{
    // Declared outside the try because the run needs them after it; past the catch, both dates are
    // set and can be dereferenced.
    std::optional<TDateTime> inizio;
    std::optional<TDateTime> fine;
    std::optional<QString> obliquita;
    try {
        const OpzioniRiga opzioni(
            argomenti, {QStringLiteral("--inizio"), QStringLiteral("--fine"), QStringLiteral("--obliquita")}, {});
        // Help and version return before the check for missing dates, so --help works alone.
        if (opzioni.Aiuto())
            return OpzioniRiga::Scrivi(uscita, QString::fromUtf8(kUso)) ? 0 : 1;
        if (opzioni.Versione())
            return OpzioniRiga::Scrivi(uscita, QStringLiteral("%1 " EQT_VERSIONE "\n").arg(QLatin1String(kProgramma)))
                       ? 0
                       : 1;
        if (const auto testo = opzioni.Valore(QStringLiteral("--inizio")))
            inizio = OpzioniRiga::Data(QStringLiteral("--inizio"), *testo);
        if (const auto testo = opzioni.Valore(QStringLiteral("--fine")))
            fine = OpzioniRiga::Data(QStringLiteral("--fine"), *testo);
        // Stays empty without the option; has_value() below then leaves out the third column.
        if (const auto testo = opzioni.Valore(QStringLiteral("--obliquita")))
            obliquita = OpzioniRiga::Decimale(QStringLiteral("--obliquita"), *testo);
        // Checked after parsing, so a malformed --fine is reported before a missing --inizio.
        if (!inizio)
            throw ErroreArgomenti{QStringLiteral("manca l'opzione --inizio AAAA-MM-GG")};
        if (!fine)
            throw ErroreArgomenti{QStringLiteral("manca l'opzione --fine AAAA-MM-GG")};
    } catch (const ErroreArgomenti& e) {
        OpzioniRiga::Scrivi(errore,
                            QStringLiteral("%1: %2 (--help per l'uso)\n").arg(QLatin1String(kProgramma), e.testo));
        return 2;
    }

    // With an item size of 1, fwrite returns a byte count, so a short write compares unequal and
    // yields false.
    TabellaCsv tabella(
        [uscita](const char* dati, std::size_t quanti) { return std::fwrite(dati, 1, quanti, uscita) == quanti; },
        obliquita.has_value(), obliquita.value_or(QString()));
    // Must precede the run, which writes rows as it goes.
    tabella.ScriviIntestazione();
    // The obliquity was normalised to the C number format.
    const bool riuscita = CorsaGrafico::Esegui(*inizio, *fine, tabella, QLocale::c());
    // A table that cannot be written stops the run: that is the failure to tell.
    if (!tabella.Scarica() || std::fflush(uscita) != 0) {
        // Scarica() comes before fflush, which pushes out what stdio still holds; an error may
        // surface only there.
        OpzioniRiga::Scrivi(errore,
                            QStringLiteral("%1: impossibile scrivere la tabella\n").arg(QLatin1String(kProgramma)));
        return 1;
    }
    // Rows written before the calculation stopped stay in the output, so only the exit code and
    // message mark it incomplete.
    if (!riuscita) {
        OpzioniRiga::Scrivi(
            errore,
            QStringLiteral("%1: calcolo interrotto (%2)\n").arg(QLatin1String(kProgramma), tabella.Messaggio()));
        return 1;
    }
    return 0;
}
