// SPDX-License-Identifier: GPL-3.0-or-later
#include "strumenti/OpzioniRiga.h"

#include "base/Calendario.h"
#include "base/Numeri.h"
#include "base/Testi.h"
#include "base/Versione.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>

namespace {

// The three failures are kept apart because the throwing Data words a different message for each;
// the Data that returns an optional folds them into nullopt.
enum class EsitoData { Valida, Malformata, FuoriIntervallo, Inesistente };

// Exactly four, two and two digits: the whole text, no blank or newline around it.
EsitoData LeggiData(const QString& testo, TDateTime& data)
{
    static const QRegularExpression schema(
        QRegularExpression::anchoredPattern(QStringLiteral("([0-9]{4})-([0-9]{2})-([0-9]{2})")));
    const QRegularExpressionMatch esito = schema.match(testo);
    if (!esito.hasMatch())
        return EsitoData::Malformata;
    // The pattern lets "0000" through, so year 0 is stopped here. The upper end needs no test:
    // four digits cannot pass 9999.
    if (esito.captured(1).toInt() < 1)
        return EsitoData::FuoriIntervallo;
    // Month and day are judged by Codifica alone, since the pattern accepts any two digits:
    // "2023-13-40" gets this far. The caller may use data only when the result is Valida.
    if (!Calendario::Codifica(esito.captured(1).toInt(), esito.captured(2).toInt(), esito.captured(3).toInt(), data))
        return EsitoData::Inesistente;
    return EsitoData::Valida;
}

} // namespace

// One pass from left to right, throwing at the first mistake. A switch is stored with a null
// string as its value, so its key in valori is what Presente finds.
OpzioniRiga::OpzioniRiga(const QStringList& argomenti, const QStringList& conValore, const QStringList& interruttori)
{
    for (int i = 0; i < argomenti.size(); ++i) {
        QString opzione = argomenti.at(i);
        std::optional<QString> valore;
        const int uguale = opzione.indexOf(QLatin1Char('='));
        // The split is at the first '=', so "--uscita=a=b.svg" gives the option "--uscita" and the
        // value "a=b.svg". A word without the two dashes is left whole and fails below as unknown.
        if (opzione.startsWith(QLatin1String("--")) && uguale > 0) {
            valore = opzione.mid(uguale + 1);
            opzione = opzione.left(uguale);
        }
        // Returning here leaves the rest unread, so a mistake after --help is not reported, while
        // one before it has already thrown. "--help=x" carries a value, skips this test and ends
        // as an unknown option.
        if (!valore && opzione == QLatin1String("--help")) {
            aiuto = true;
            return;
        }
        if (!valore && opzione == QLatin1String("--version")) {
            versione = true;
            return;
        }
        // An option given twice is a mistake of the command line, whichever
        // value was meant.
        if ((interruttori.contains(opzione) || conValore.contains(opzione)) && valori.contains(opzione))
            throw ErroreArgomenti{OpzioniRiga::tr("opzione ripetuta: %1").arg(opzione)};
        // A switch written with a value, such as "--precisa=1", does not enter here; unless the
        // name is also in conValore, it is refused just below as unknown.
        if (!valore && interruttori.contains(opzione)) {
            valori.insert(opzione, QString());
            continue;
        }
        // The message quotes the argument as typed, with its "=value" part, because opzione may
        // already have been cut.
        if (!conValore.contains(opzione))
            throw ErroreArgomenti{OpzioniRiga::tr("opzione sconosciuta: %1").arg(Citato(argomenti.at(i)))};
        if (!valore) {
            // An option of the tool where the value should be is that option,
            // the value forgotten ("--latitudine --longitudine 11").
            const bool altraOpzione =
                i + 1 < argomenti.size() &&
                (conValore.contains(argomenti.at(i + 1).section(QLatin1Char('='), 0, 0)) ||
                 interruttori.contains(argomenti.at(i + 1)) || argomenti.at(i + 1) == QLatin1String("--help") ||
                 argomenti.at(i + 1) == QLatin1String("--version"));
            if (i + 1 >= argomenti.size() || altraOpzione)
                throw ErroreArgomenti{OpzioniRiga::tr("manca il valore dell'opzione %1").arg(opzione)};
            // The increment consumes the value, which the loop would otherwise read as an option.
            // Only the tool's own options are refused as values, so "--longitudine -11" works; a
            // value that looks like an option can still be given with '=', as in
            // "--localita=--help".
            valore = argomenti.at(++i);
        }
        valori.insert(opzione, *valore);
    }
}

// An empty result tells the caller to go on with its work; a number is the status to exit with at
// once. At most one of the two flags is set, because the constructor stops at the first.
std::optional<int> OpzioniRiga::Rispondi(std::FILE* uscita, const char* programma, const QString& uso) const
{
    if (aiuto)
        return Scrivi(uscita, uso) ? 0 : 1;
    if (versione)
        return Scrivi(uscita, Versione::Testo(QLatin1String(programma))) ? 0 : 1;
    return std::nullopt;
}

// For a switch that was given this returns a null string inside the optional, not nullopt;
// Presente is the plainer question for switches.
std::optional<QString> OpzioniRiga::Valore(const QString& opzione) const
{
    const auto trovato = valori.constFind(opzione);
    if (trovato == valori.constEnd())
        return std::nullopt;
    return *trovato;
}

// Without --precisa the result is empty; with it alone the scale is UT; with "--tempo TT" as well
// it is TT.
std::optional<Equazione_Precisa_::Scala> OpzioniRiga::Precisa() const
{
    const auto tempo = Valore(QStringLiteral("--tempo"));
    if (!Presente(QStringLiteral("--precisa"))) {
        if (tempo)
            throw ErroreArgomenti{tr("--tempo richiede --precisa")};
        return std::nullopt;
    }
    return tempo ? Scala(*tempo) : Equazione_Precisa_::Scala::UT;
}

// The comparison is case-sensitive: "ut" is refused.
Equazione_Precisa_::Scala OpzioniRiga::Scala(const QString& testo)
{
    if (testo == QLatin1String("UT"))
        return Equazione_Precisa_::Scala::UT;
    if (testo == QLatin1String("TT"))
        return Equazione_Precisa_::Scala::TT;
    throw ErroreArgomenti{tr("scala di tempo non riconosciuta per --tempo: %1 (UT o TT)").arg(Citato(testo))};
}

::OraCivile OpzioniRiga::Orologio() const
{
    // Two exclusive ways to name a clock: a zone returns early, while the path below builds one
    // from a meridian in degrees and the summer time switch.
    const auto fuso = Valore(QStringLiteral("--fuso"));
    const auto meridiano = Valore(QStringLiteral("--meridiano"));
    if (fuso) {
        for (const char* opzione : {"--meridiano", "--ora-legale"})
            if (Presente(QLatin1String(opzione)))
                throw ErroreArgomenti{tr("--fuso e %1 si escludono").arg(QLatin1String(opzione))};
        const auto ora = ::OraCivile::Fuso(*fuso);
        if (!ora)
            throw ErroreArgomenti{tr("fuso orario sconosciuto per --fuso: %1 (un nome della banca dati dei fusi, "
                                     "come Europe/Rome)")
                                      .arg(Citato(*fuso))};
        return *ora;
    }
    double gradi = ::OraCivile::kGradiOra;
    if (meridiano) {
        gradi = Decimale(QStringLiteral("--meridiano"), *meridiano);
        // The range is written as a negated "inside" test because a NaN fails both comparisons and
        // so is refused too. The ends -180 and 180 are accepted.
        if (!(gradi >= -180.0 && gradi <= 180.0))
            throw ErroreArgomenti{tr("valore fuori dall'intervallo da -180 a 180 per %1: %2")
                                      .arg(QStringLiteral("--meridiano"), Citato(*meridiano))};
    }
    return ::OraCivile(gradi, Presente(QStringLiteral("--ora-legale")));
}

QString OpzioniRiga::Citato(const QString& testo)
{
    // A value of kilobytes would bury the message: its start is enough to recognise it.
    constexpr int kMassimo = 80;
    // Escaping comes before measuring, since it can lengthen the text: the limit is on what the
    // message will show.
    const QString visibile = Testi::Visibile(testo);
    if (visibile.size() <= kMassimo)
        return QLatin1Char('"') + visibile + QLatin1Char('"');
    // The length given is that of the raw text, not of its escaped form. For 100 plain characters
    // the message shows the first 60 and then 100.
    return tr("\"%1...\" (%2 caratteri)").arg(visibile.left(kMassimo - 20)).arg(testo.size());
}

void OpzioniRiga::VerificaUscita(const QString& opzione, const QString& percorso)
{
    // The system's limits: a whole path and a single name, in bytes.
    constexpr int kPercorsoMassimo = 4095;
    // Bytes are counted in UTF-8, not characters: a name of 128 "è" takes 256 bytes and is
    // refused.
    constexpr int kNomeMassimo = 255;
    // The absolute form is measured, so a short relative name in a very deep folder can still
    // exceed the limit for the whole path.
    const QString assoluto = QFileInfo(percorso).absoluteFilePath();
    const QStringList nomi = assoluto.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (assoluto.toUtf8().size() > kPercorsoMassimo ||
        std::any_of(nomi.begin(), nomi.end(), [](const QString& n) { return n.toUtf8().size() > kNomeMassimo; }))
        throw ErroreArgomenti{tr("percorso troppo lungo per %1: %2 (al più %3 byte, %4 per nome)")
                                  .arg(opzione, Citato(percorso))
                                  .arg(kPercorsoMassimo)
                                  .arg(kNomeMassimo)};
    const QFileInfo file(percorso);
    // Only the folder must exist. The file itself may be missing or already there; an existing one
    // is not refused.
    if (!file.absoluteDir().exists())
        throw ErroreArgomenti{
            tr("cartella inesistente per %1: %2").arg(opzione, Citato(QDir::toNativeSeparators(file.absolutePath())))};
    if (file.isDir())
        throw ErroreArgomenti{tr("%1 nomina una cartella: %2").arg(opzione, Citato(percorso))};
}

std::optional<TDateTime> OpzioniRiga::Data(const QString& testo)
{
    TDateTime data = 0.0;
    if (LeggiData(testo, data) != EsitoData::Valida)
        return std::nullopt;
    return data;
}

TDateTime OpzioniRiga::Data(const QString& opzione, const QString& testo)
{
    TDateTime data = 0.0;
    // There is no default branch, so compilers can warn when a new EsitoData is left out.
    // Inesistente leaves the switch and throws at the end, which closes every path with a return
    // or a throw.
    switch (LeggiData(testo, data)) {
    case EsitoData::Valida:
        return data;
    case EsitoData::Malformata:
        throw ErroreArgomenti{
            OpzioniRiga::tr("data non valida per %1: %2 (formato atteso AAAA-MM-GG)").arg(opzione, Citato(testo))};
    case EsitoData::FuoriIntervallo:
        throw ErroreArgomenti{OpzioniRiga::tr("data fuori dall'intervallo 0001-01-01..9999-12-31 per %1: %2")
                                  .arg(opzione, Citato(testo))};
    case EsitoData::Inesistente:
        break;
    }
    throw ErroreArgomenti{OpzioniRiga::tr("data inesistente per %1: %2").arg(opzione, Citato(testo))};
}

double OpzioniRiga::Decimale(const QString& opzione, const QString& testo)
{
    // No range is checked here: callers such as Orologio compare the number with their own limits.
    const auto valore = Numeri::DecimalePuntoOVirgola(testo);
    if (!valore)
        throw ErroreArgomenti{OpzioniRiga::tr("valore non numerico per %1: %2").arg(opzione, Citato(testo))};
    return *valore;
}

// The result of the write is dropped on purpose of the status: the caller's failure code comes
// back even when the error stream cannot be written. The newline is added after the escaping, so
// it stays a real line end.
int OpzioniRiga::Segnala(std::FILE* errore, const char* programma, const QString& testo, int stato)
{
    // The whole line escaped: a reason from the system may repeat a name raw.
    Scrivi(errore, QStringLiteral("%1: %2\n").arg(QLatin1String(programma), Testi::Visibile(testo)));
    return stato;
}

bool OpzioniRiga::Scrivi(std::FILE* file, const QString& testo)
{
    const QByteArray byte = testo.toUtf8();
    const std::size_t scritti = std::fwrite(byte.constData(), 1, static_cast<std::size_t>(byte.size()), file);
    // A write can succeed into the buffer alone and fail only when flushed, as on a full disk. The
    // flush is done on its own line so that it happens even after a short write.
    const bool svuotato = std::fflush(file) == 0;
    return svuotato && scritti == static_cast<std::size_t>(byte.size()) && !std::ferror(file);
}

void OpzioniRiga::DisegnaFuoriSchermo()
{
#ifndef _WIN32
    // A variable that is set but empty counts as unset and is replaced.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
}

void OpzioniRiga::TaciMessaggiQt()
{
    // Qt takes a plain function pointer, so the lambda can capture nothing and writes to stderr
    // directly. After a fatal message Qt ends the process once the handler returns.
    qInstallMessageHandler([](QtMsgType tipo, const QMessageLogContext&, const QString& messaggio) {
        if (tipo == QtFatalMsg)
            Scrivi(stderr, Testi::Visibile(messaggio) + QLatin1Char('\n'));
    });
}
