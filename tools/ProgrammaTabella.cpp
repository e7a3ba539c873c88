#include "tools/ProgrammaTabella.h"

#include "calcolo/CorsaGrafico.h"
#include "platform/Calendario.h"
#include "platform/Numeri.h"
#include "tools/TabellaCsv.h"

#include <QLocale>
#include <QRegularExpression>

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
                         "\n"
                         "Colonne: data,equazione_minuti[,obliquita_minuti]\n";

struct ErroreArgomenti
{
    QString testo;
};

TDateTime LeggiData(const QString& opzione, const QString& testo)
{
    static const QRegularExpression schema(QStringLiteral("^([0-9]{4,})-([0-9]{2})-([0-9]{2})$"));
    const QRegularExpressionMatch esito = schema.match(testo);
    if (!esito.hasMatch())
        throw ErroreArgomenti{
            QStringLiteral("data non valida per %1: \"%2\" (formato atteso AAAA-MM-GG)").arg(opzione, testo)};
    bool ok = false;
    const int anno = esito.captured(1).toInt(&ok);
    if (!ok || anno < 1 || anno > 9999)
        throw ErroreArgomenti{
            QStringLiteral("data fuori dall'intervallo 0001-01-01..9999-12-31 per %1: \"%2\"").arg(opzione, testo)};
    TDateTime data = 0.0;
    if (!Calendario::Codifica(anno, esito.captured(2).toInt(), esito.captured(3).toInt(), data))
        throw ErroreArgomenti{QStringLiteral("data inesistente per %1: \"%2\"").arg(opzione, testo)};
    return data;
}

// The tool reads decimals with a point or a comma, whatever the user's locale.
QString LeggiObliquita(const QString& testo)
{
    QString normalizzato = testo.trimmed();
    normalizzato.replace(QLatin1Char(','), QLatin1Char('.'));
    if (!Numeri::Decimale(normalizzato, QLocale::c()))
        throw ErroreArgomenti{QStringLiteral("obliquità non numerica per --obliquita: \"%1\"").arg(testo)};
    return normalizzato;
}

void Scrivi(std::FILE* file, const QString& testo)
{
    const QByteArray byte = testo.toUtf8();
    std::fwrite(byte.constData(), 1, static_cast<std::size_t>(byte.size()), file);
    std::fflush(file);
}

} // namespace

int ProgrammaTabella::Esegui(const QStringList& argomenti, std::FILE* uscita, std::FILE* errore)
{
    std::optional<TDateTime> inizio;
    std::optional<TDateTime> fine;
    std::optional<QString> obliquita;
    try {
        for (int i = 0; i < argomenti.size(); ++i) {
            QString opzione = argomenti.at(i);
            std::optional<QString> valore;
            const int uguale = opzione.indexOf(QLatin1Char('='));
            if (opzione.startsWith(QLatin1String("--")) && uguale > 0) {
                valore = opzione.mid(uguale + 1);
                opzione = opzione.left(uguale);
            }
            if (opzione == QLatin1String("--help") && !valore) {
                Scrivi(uscita, QString::fromUtf8(kUso));
                return 0;
            }
            if (opzione != QLatin1String("--inizio") && opzione != QLatin1String("--fine") &&
                opzione != QLatin1String("--obliquita"))
                throw ErroreArgomenti{QStringLiteral("opzione sconosciuta: \"%1\"").arg(argomenti.at(i))};
            if (!valore) {
                if (i + 1 >= argomenti.size())
                    throw ErroreArgomenti{QStringLiteral("manca il valore dell'opzione %1").arg(opzione)};
                valore = argomenti.at(++i);
            }
            if (opzione == QLatin1String("--inizio"))
                inizio = LeggiData(opzione, *valore);
            else if (opzione == QLatin1String("--fine"))
                fine = LeggiData(opzione, *valore);
            else
                obliquita = LeggiObliquita(*valore);
        }
        if (!inizio)
            throw ErroreArgomenti{QStringLiteral("manca l'opzione --inizio AAAA-MM-GG")};
        if (!fine)
            throw ErroreArgomenti{QStringLiteral("manca l'opzione --fine AAAA-MM-GG")};
    } catch (const ErroreArgomenti& e) {
        Scrivi(errore, QStringLiteral("equazione-tempo-tabella: %1 (--help per l'uso)\n").arg(e.testo));
        return 2;
    }

    TabellaCsv tabella(uscita, obliquita.has_value(), obliquita.value_or(QString()));
    tabella.ScriviIntestazione();
    // The obliquity was normalised to the C number format.
    const bool riuscita = CorsaGrafico::Esegui(*inizio, *fine, tabella, QLocale::c());
    const bool scritta = tabella.Scarica();
    if (!riuscita) {
        Scrivi(errore, QStringLiteral("equazione-tempo-tabella: calcolo interrotto (%1)\n").arg(tabella.Messaggio()));
        return 1;
    }
    if (!scritta) {
        Scrivi(errore, QStringLiteral("equazione-tempo-tabella: impossibile scrivere la tabella\n"));
        return 1;
    }
    return 0;
}
