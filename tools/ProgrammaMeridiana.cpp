/*
 * Computes the figure of a mean-time sundial from command-line options and writes it as a CSV
 * table, an SVG or DXF drawing, or PDF pages. The helpers turn option text into checked numbers
 * and throw ErroreArgomenti on bad input, which Esegui reports with status 2 before computing
 * anything. The figure is then calculated once, and whichever output was chosen is drawn from it.
 * Without an output path the table goes to the given stream; a failed write gives status 1.
 */
#include "tools/ProgrammaMeridiana.h"

#include "base/ScritturaAtomica.h"
#include "calcolo/DisegnoMeridiana.h"
#include "calcolo/FiguraMeridiana.h"
#include "grafico/PagineMeridiana.h"
#include "tools/OpzioniRiga.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QIODevice>
#include <QRegularExpression>

#include <optional>
#include <string>
#include <vector>

namespace {

const char* const kProgramma = "equazione-tempo-meridiana";

// Limits and defaults are typed out by hand here, so a change to the constants below, to the
// default meridian 15 or to the default hour 12:00 must be repeated in this text.
const char* const kUso =
    "Uso: equazione-tempo-meridiana --latitudine G --longitudine G [--meridiano G] [--altezza MM]\n"
    "                               [--parete D] [--anno AAAA | --anno-medio AAAA]\n"
    "                               [--ore HH:MM[,HH:MM...]] [--ora-legale] [--uscita FILE]\n"
    "\n"
    "La meridiana a tempo medio: dove cade, giorno per giorno, l'ombra di uno gnomone all'ora\n"
    "indicata dall'orologio; in un anno disegna un otto, largo quanto l'equazione del tempo e\n"
    "lungo quanto la declinazione del Sole. Misure in millimetri, in scala 1:1.\n"
    "\n"
    "  --latitudine G       latitudine del luogo in gradi, nord positiva (da -89.9 a 89.9)\n"
    "  --longitudine G      longitudine del luogo in gradi, est positiva (da -180 a 180)\n"
    "  --meridiano G        meridiano del fuso orario in gradi (predefinito 15)\n"
    "  --altezza MM         altezza dello gnomone sul pavimento, o sua lunghezza dalla\n"
    "                       parete, in millimetri (oltre 0, fino a 100000; predefinita 1000)\n"
    "  --parete D           su una parete verticale di declinazione D in gradi (0 a sud,\n"
    "                       90 a ovest, -90 a est, 180 a nord); senza: sul pavimento\n"
    "  --anno AAAA          l'anno (predefinito l'anno in corso)\n"
    "  --anno-medio AAAA    la media dei quattro anni del ciclo bisestile di AAAA\n"
    "  --ore HH:MM,...      le ore dell'orologio (predefinita 12:00)\n"
    "  --ora-legale         l'orologio segue l'ora legale (regola europea)\n"
    "  --uscita FILE        .csv tabella, .svg disegno, .dxf disegno CAD, .pdf fogli A4 in\n"
    "                       scala 1:1; senza: la tabella sullo standard output\n"
    "  --help               mostra questo aiuto\n"
    "  --version            mostra la versione\n"
    "\n"
    "Colonne: data,ora,x_mm,y_mm,declinazione_gradi,equazione_minuti\n"
    "  (pavimento: origine al piede dello gnomone, x verso est, y verso nord; parete: origine\n"
    "  al piede dello gnomone, x verso destra guardando la parete, y verso l'alto)\n";

// The error message for --altezza spells out this limit as a literal, so the two must change
// together.
constexpr double kAltezzaMassima = 100000.0;
constexpr double kLatitudineMassima = 89.9;
constexpr double kGradiMassimi = 180.0;
constexpr int kOreMassime = 24;

// Reads one option as degrees within -limite and limite, both ends included. When the option is
// absent, the default is returned without a range check; passing std::nullopt makes the option
// mandatory, and its absence throws.
double Gradi(const OpzioniRiga& opzioni, const char* nome, double limite, std::optional<double> predefinito)
{
    const QString opzione = QLatin1String(nome);
    const auto testo = opzioni.Valore(opzione);
    if (!testo) {
        if (!predefinito)
            throw ErroreArgomenti{QStringLiteral("manca l'opzione %1").arg(opzione)};
        return *predefinito;
    }
    const double valore = OpzioniRiga::Decimale(opzione, *testo);
    // Written as a negated "inside" test so that a NaN, which fails both comparisons, is refused
    // as well. In the message the first arg fills both occurrences of %1, and the last call fills
    // %2 and %3 in one pass, so a percent sign in the user's text isn't taken for a marker.
    if (!(valore >= -limite && valore <= limite))
        throw ErroreArgomenti{QStringLiteral("valore fuori dall'intervallo da -%1 a %1 per %2: %3")
                                  .arg(limite)
                                  .arg(opzione, OpzioniRiga::Citato(*testo))};
    return valore;
}

// Accepts years 1 to 9999. The upper bound comes from the four-digit pattern, so "12024" fails to
// match; text that doesn't match becomes 0 and joins "0" and "0000" in the same error.
int Anno(const QString& opzione, const QString& testo)
{
    static const QRegularExpression schema(QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{1,4}")));
    const int anno = schema.match(testo).hasMatch() ? testo.toInt() : 0;
    if (anno < 1)
        throw ErroreArgomenti{
            QStringLiteral("anno non valido per %1: %2 (da 1 a 9999)").arg(opzione, OpzioniRiga::Citato(testo))};
    return anno;
}

// Converts a comma-separated list into minutes after midnight, keeping order and duplicates:
// "8:05,12:30" gives 485 and 750. Splitting keeps empty parts, so an empty text or a trailing
// comma yields a part that fails to match and throws; a returned list therefore has at least one
// hour.
std::vector<int> Ore(const QString& testo)
{
    static const QRegularExpression schema(
        QRegularExpression::anchoredPattern(QStringLiteral("([0-9]{1,2}):([0-9]{2})")));
    std::vector<int> ore;
    for (const QString& parte : testo.split(QLatin1Char(','))) {
        const auto esito = schema.match(parte);
        // -1 stands for "no match", so malformed text and out-of-range values such as 24:00 fall
        // into the same check below.
        const int h = esito.hasMatch() ? esito.captured(1).toInt() : -1;
        const int m = esito.hasMatch() ? esito.captured(2).toInt() : -1;
        if (h < 0 || h > 23 || m < 0 || m > 59)
            throw ErroreArgomenti{QStringLiteral("ora non valida per --ore: %1 (HH:MM, da 00:00 a 23:59)")
                                      .arg(OpzioniRiga::Citato(parte))};
        ore.push_back(h * 60 + m);
    }
    // The count is checked after parsing, so in a list that is both too long and malformed the bad
    // hour is reported first.
    if (static_cast<int>(ore.size()) > kOreMassime)
        throw ErroreArgomenti{QStringLiteral("troppe ore per --ore: al più %1").arg(kOreMassime)};
    return ore;
}

// Builds the heading given to the PDF pages. It reads everything from the computed figure rather
// than from the options, so it describes what was actually drawn.
QString Intestazione(const FiguraMeridiana& f)
{
    const auto& l = f.luogo;
    QString superficie =
        l.parete ? QStringLiteral("parete di declinazione %1°").arg(*l.parete) : QStringLiteral("pavimento");
    QString ore;
    for (const auto& c : f.curve)
        ore += (ore.isEmpty() ? QString() : QStringLiteral(", ")) +
               QString::fromStdString(DisegnoMeridiana::Ora(c.minutiOrologio));
    // Each single arg call replaces the lowest-numbered marker left, so the calls must follow the
    // numbering. The last call fills %8 and %9 together, the latter with an empty text when
    // daylight saving time is off.
    return QStringLiteral("Meridiana a tempo medio: latitudine %1°, longitudine %2°, meridiano %3°, %4, gnomone %5 mm; "
                          "%6 %7; ore %8%9")
        .arg(l.latitudine)
        .arg(l.longitudine)
        .arg(l.meridiano)
        .arg(superficie)
        .arg(l.altezza)
        .arg(f.annoMedio ? QStringLiteral("anno medio del ciclo bisestile di") : QStringLiteral("anno"))
        .arg(f.anno)
        .arg(ore, l.oraLegale ? QStringLiteral(" (ora legale)") : QString());
}

} // namespace

int ProgrammaMeridiana::Esegui(const QStringList& argomenti, std::FILE* uscita, std::FILE* errore)
{
    MeridianaMedia::Luogo luogo;
    // The system's current year applies unless --anno or --anno-medio replaces it.
    int anno = QDate::currentDate().year();
    bool annoMedio = false;
    std::vector<int> ore{12 * 60};
    std::optional<QString> percorso;
    QString formato;
    try {
        const OpzioniRiga opzioni(argomenti,
                                  {QStringLiteral("--latitudine"), QStringLiteral("--longitudine"),
                                   QStringLiteral("--meridiano"), QStringLiteral("--altezza"),
                                   QStringLiteral("--parete"), QStringLiteral("--anno"), QStringLiteral("--anno-medio"),
                                   QStringLiteral("--ore"), QStringLiteral("--uscita")},
                                  {QStringLiteral("--ora-legale")});
        // Answering --help or --version comes first, because the two Gradi calls that follow throw
        // when latitude or longitude is missing.
        if (const auto stato = opzioni.Rispondi(uscita, kProgramma, kUso))
            return *stato;
        luogo.latitudine = Gradi(opzioni, "--latitudine", kLatitudineMassima, std::nullopt);
        luogo.longitudine = Gradi(opzioni, "--longitudine", kGradiMassimi, std::nullopt);
        luogo.meridiano = Gradi(opzioni, "--meridiano", kGradiMassimi, 15.0);
        // Gradi doesn't fit here, since this range isn't symmetric: 0 is excluded and the maximum
        // is included. When the option is absent, the height already held by luogo stays.
        if (const auto testo = opzioni.Valore(QStringLiteral("--altezza"))) {
            luogo.altezza = OpzioniRiga::Decimale(QStringLiteral("--altezza"), *testo);
            if (!(luogo.altezza > 0.0 && luogo.altezza <= kAltezzaMassima))
                throw ErroreArgomenti{QStringLiteral("altezza fuori dall'intervallo da 0 a 100000 mm per --altezza: %1")
                                          .arg(OpzioniRiga::Citato(*testo))};
        }
        // The presence test is needed because Gradi without a default throws on a missing option.
        // Skipping it leaves parete unset, which Intestazione describes as a floor.
        if (opzioni.Presente(QStringLiteral("--parete")))
            luogo.parete = Gradi(opzioni, "--parete", kGradiMassimi, std::nullopt);
        luogo.oraLegale = opzioni.Presente(QStringLiteral("--ora-legale"));
        const auto testoAnno = opzioni.Valore(QStringLiteral("--anno"));
        const auto testoMedio = opzioni.Valore(QStringLiteral("--anno-medio"));
        // Both options write to the same variable, so accepting the two together would let the
        // second silently override the first.
        if (testoAnno && testoMedio)
            throw ErroreArgomenti{QStringLiteral("--anno e --anno-medio si escludono")};
        if (testoAnno)
            anno = Anno(QStringLiteral("--anno"), *testoAnno);
        if (testoMedio) {
            anno = Anno(QStringLiteral("--anno-medio"), *testoMedio);
            // The year is stored the same way in both cases; this flag is what tells Calcola and
            // the heading that it names a leap-year cycle.
            annoMedio = true;
        }
        if (const auto testo = opzioni.Valore(QStringLiteral("--ore")))
            ore = Ore(*testo);
        percorso = opzioni.Valore(QStringLiteral("--uscita"));
        if (percorso) {
            // Only the part after the last dot counts, in lower case: "Otto.PDF" gives "pdf". A
            // name without an extension gives an empty text and is refused. The comparisons made
            // when writing rely on this lower-case form.
            formato = QFileInfo(*percorso).suffix().toLower();
            if (formato != QLatin1String("csv") && formato != QLatin1String("svg") && formato != QLatin1String("dxf") &&
                formato != QLatin1String("pdf"))
                throw ErroreArgomenti{
                    QStringLiteral("formato non riconosciuto per --uscita: %1 (estensione .csv, .svg, .dxf o .pdf)")
                        .arg(OpzioniRiga::Citato(*percorso))};
            if (!QFileInfo(*percorso).absoluteDir().exists())
                throw ErroreArgomenti{
                    QStringLiteral("cartella inesistente per --uscita: %1").arg(OpzioniRiga::Citato(*percorso))};
        }
    } catch (const ErroreArgomenti& e) {
        return OpzioniRiga::Segnala(errore, kProgramma, e.testo + QStringLiteral(" (--help per l'uso)"), 2);
    }

    // Calculation comes before the output file is touched, so the writing step only has to format
    // a finished figure.
    const FiguraMeridiana figura = FiguraMeridiana::Calcola(luogo, anno, annoMedio, ore);
    if (!percorso) {
        const std::string csv = DisegnoMeridiana::Csv(figura);
        // The stream is buffered, so a full disk or closed pipe may show up only at the flush;
        // both results are checked before success is returned.
        if (std::fwrite(csv.data(), 1, csv.size(), uscita) != csv.size() || std::fflush(uscita) != 0)
            return OpzioniRiga::Segnala(errore, kProgramma, QStringLiteral("impossibile scrivere la tabella"), 1);
        return 0;
    }
    try {
        // The callback fills the device it is handed. The PDF branch passes that device on to the
        // page writer, while the text formats are built whole in memory and then written as bytes.
        ScritturaAtomica::Scrivi(*percorso, [&](QIODevice& file) {
            if (formato == QLatin1String("pdf")) {
                PagineMeridiana::Pdf(figura, Intestazione(figura), file);
                return;
            }
            // DXF is the fallback of this chain, correct because the extension check let through
            // just four formats and PDF has already returned. A new format needs a branch here as
            // well as an entry in that check, or it would be written as DXF.
            const std::string testo = formato == QLatin1String("csv")   ? DisegnoMeridiana::Csv(figura)
                                      : formato == QLatin1String("svg") ? DisegnoMeridiana::Svg(figura)
                                                                        : DisegnoMeridiana::Dxf(figura);
            file.write(testo.data(), static_cast<qint64>(testo.size()));
        });
    } catch (const ErroreScrittura& e) {
        return OpzioniRiga::Segnala(
            errore, kProgramma,
            QStringLiteral("impossibile scrivere %1: %2").arg(OpzioniRiga::Citato(*percorso), e.Motivo()), 1);
    }
    return 0;
}
