#include "calcolo/EventiEquazione.h"

#include "astro/Coordinate_Solari_.h"
#include "base/Calendario.h"
#include "calcolo/CorsaGrafico.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <stdexcept>
#include <utility>

namespace {

constexpr double kGiorniSecolo = 36525.0;
constexpr double kMinutiGiorno = 1440.0;
// Searches stop when the bracket is narrower than a minute: the whole minute
// nearest the event is then the one nearest the bracket's middle or one of
// its two neighbours, and MigliorMinuto tries all three.
constexpr double kPrecisione = 1.0 / kMinutiGiorno;
// The true curve moves by well under a minute a day; a step of half an hour
// between two days is a jump of the wrapped curve, no crossing.
constexpr double kSalto = 30.0;
// A zero found where the curve is farther than this from 0 was a jump.
constexpr double kToleranzaZero = 0.01;
const double kRapportoAureo = (std::sqrt(5.0) - 1.0) / 2.0;

// The curve at day offsets from the first day of the interval.
class Funzione
{
public:
    Funzione(TDateTime inizio, std::optional<double> obliquita) : inizio(inizio), obliquita(obliquita), sole(0.0) {}

    double operator()(double x)
    {
        const double giorno = std::floor(x);
        if (giorno != giornoNoto) {
            secoliZero = CorsaGrafico::SecoliDelGiorno(inizio + giorno);
            giornoNoto = giorno;
        }
        sole.Calcola(secoliZero + (x - giorno) / kGiorniSecolo);
        if (obliquita)
            sole.Equazione_Con_Obliquita(*obliquita);
        return sole.Equazione_Minuti();
    }

private:
    TDateTime inizio;
    std::optional<double> obliquita;
    Coordinate_Solari_ sole;
    double giornoNoto = std::nan("");
    double secoliZero = 0.0;
};

double AlMinuto(double x)
{
    return std::round(x * kMinutiGiorno) / kMinutiGiorno;
}

// The whole minute, among those around x, where the curve is highest (segno
// 1) or lowest (segno -1), or nearest to zero (segno 0).
double MigliorMinuto(Funzione& f, double x, int segno, double& valore)
{
    const double centro = AlMinuto(x);
    double migliore = centro;
    valore = f(centro);
    for (const double x2 : {centro - 1.0 / kMinutiGiorno, centro + 1.0 / kMinutiGiorno}) {
        const double v = f(x2);
        const bool meglio = segno == 0 ? std::fabs(v) < std::fabs(valore) : segno * v > segno * valore;
        if (meglio) {
            migliore = x2;
            valore = v;
        }
    }
    return migliore;
}

double Bisezione(Funzione& f, double a, double b, double fa)
{
    while (b - a > kPrecisione) {
        const double m = 0.5 * (a + b);
        const double fm = f(m);
        if ((fm < 0.0) == (fa < 0.0)) {
            a = m;
            fa = fm;
        } else {
            b = m;
        }
    }
    return 0.5 * (a + b);
}

// Golden-section search for the highest (segno 1) or lowest (segno -1) point.
double SezioneAurea(Funzione& f, double a, double b, int segno)
{
    double c = b - kRapportoAureo * (b - a);
    double d = a + kRapportoAureo * (b - a);
    double fc = segno * f(c);
    double fd = segno * f(d);
    while (b - a > kPrecisione) {
        if (fc > fd) {
            b = d;
            d = c;
            fd = fc;
            c = b - kRapportoAureo * (b - a);
            fc = segno * f(c);
        } else {
            a = c;
            c = d;
            fc = fd;
            d = a + kRapportoAureo * (b - a);
            fd = segno * f(d);
        }
    }
    return 0.5 * (a + b);
}

} // namespace

double EventiEquazione::Minuti(TDateTime istante, std::optional<double> obliquita)
{
    const double giorno = std::floor(istante);
    Funzione f(giorno, obliquita);
    return f(istante - giorno);
}

std::vector<EventiEquazione::Evento> EventiEquazione::DaValori(TDateTime inizio, const std::vector<double>& valori,
                                                               std::optional<double> obliquita)
{
    std::vector<Evento> eventi;
    const Curva curva = obliquita ? Curva::Obliquita : Curva::Equazione;
    const auto n = static_cast<long>(valori.size());
    if (n < 3)
        return eventi;
    Funzione f(inizio, obliquita);
    const double ultimo = static_cast<double>(n - 1);
    const auto aggiungi = [&](double x, Tipo tipo, double valore) {
        // An event on the first or the last day at 0h is an edge.
        if (x <= 0.0 || x >= ultimo)
            return;
        eventi.push_back({inizio + x, curva, tipo, valore});
    };

    for (long i = 0; i + 1 < n; ++i) {
        const double v0 = valori[i];
        const double v1 = valori[i + 1];
        if (std::fabs(v1 - v0) > kSalto)
            continue;
        // A zero: a change of sign from one day to the next (a day exactly at
        // zero is itself the zero).
        if (v0 == 0.0 && i > 0 && std::fabs(valori[i - 1] - v0) <= kSalto && (valori[i - 1] < 0.0) != (v1 < 0.0)) {
            aggiungi(static_cast<double>(i), Tipo::Zero, 0.0);
        } else if (v0 != 0.0 && v1 != 0.0 && (v0 < 0.0) != (v1 < 0.0)) {
            double valore = 0.0;
            const double x =
                MigliorMinuto(f, Bisezione(f, static_cast<double>(i), static_cast<double>(i + 1), v0), 0, valore);
            if (std::fabs(valore) < kToleranzaZero)
                aggiungi(x, Tipo::Zero, valore);
        }
    }

    // Extrema: a day, or a run of equal days, above or below both neighbours.
    for (long i = 1; i + 1 < n;) {
        long fine = i;
        while (fine + 1 < n && valori[fine + 1] == valori[i])
            ++fine;
        if (fine + 1 >= n)
            break;
        const double prima = valori[i - 1];
        const double qui = valori[i];
        const double dopo = valori[fine + 1];
        const bool continua = std::fabs(qui - prima) <= kSalto && std::fabs(dopo - qui) <= kSalto;
        const int segno = qui > prima && qui > dopo ? 1 : (qui < prima && qui < dopo ? -1 : 0);
        if (continua && segno != 0) {
            double valore = 0.0;
            const double x = MigliorMinuto(
                f, SezioneAurea(f, static_cast<double>(i - 1), static_cast<double>(fine + 1), segno), segno, valore);
            aggiungi(x, segno > 0 ? Tipo::Massimo : Tipo::Minimo, valore);
        }
        i = fine + 1;
    }
    // Between the last two days (or the first two) an extremum has no day
    // after it (before it) to bracket it: the slope at the end tells.
    const double passo = 1.0 / kMinutiGiorno;
    for (const bool allaFine : {false, true}) {
        const double a = allaFine ? ultimo - 1.0 : 0.0;
        const double b = a + 1.0;
        const double va = valori[allaFine ? n - 2 : 0];
        const double vb = valori[allaFine ? n - 1 : 1];
        if (std::fabs(vb - va) > kSalto)
            continue;
        const double pendenza = allaFine ? f(b) - f(b - passo) : f(a + passo) - f(a);
        int segno = 0;
        if (allaFine)
            segno = vb > va && pendenza < 0.0 ? 1 : (vb < va && pendenza > 0.0 ? -1 : 0);
        else
            segno = vb > va && pendenza < 0.0 ? -1 : (vb < va && pendenza > 0.0 ? 1 : 0);
        if (segno == 0)
            continue;
        double valore = 0.0;
        const double x = MigliorMinuto(f, SezioneAurea(f, a, b, segno), segno, valore);
        aggiungi(x, segno > 0 ? Tipo::Massimo : Tipo::Minimo, valore);
    }
    std::sort(eventi.begin(), eventi.end(), [](const Evento& a, const Evento& b) { return a.istante < b.istante; });
    return eventi;
}

std::vector<EventiEquazione::Evento> EventiEquazione::DueCurve(TDateTime inizio, const std::vector<double>& rossi,
                                                               const std::vector<double>& blu,
                                                               std::optional<double> obliquita)
{
    if (!obliquita)
        return DaValori(inizio, rossi, std::nullopt);
    auto eventiBlu = std::async(std::launch::async, [&] { return DaValori(inizio, blu, obliquita); });
    const auto eventiRossi = DaValori(inizio, rossi, std::nullopt);
    const auto eventiBluTrovati = eventiBlu.get();
    std::vector<Evento> tutti;
    tutti.reserve(eventiRossi.size() + eventiBluTrovati.size());
    std::merge(eventiRossi.begin(), eventiRossi.end(), eventiBluTrovati.begin(), eventiBluTrovati.end(),
               std::back_inserter(tutti), [](const Evento& a, const Evento& b) { return a.istante < b.istante; });
    return tutti;
}

std::vector<EventiEquazione::Evento> EventiEquazione::Trova(TDateTime inizio, TDateTime fine,
                                                            std::optional<double> obliquita)
{
    ValoriGiorni valori;
    const EsitoCorsa esito = CorsaGrafico::Esegui({inizio, fine, obliquita}, valori);
    if (!esito)
        throw std::runtime_error(esito.motivo.toStdString());
    return DueCurve(inizio, valori.rossi, valori.blu, obliquita);
}

QString EventiEquazione::NomeTipo(Tipo tipo)
{
    switch (tipo) {
    case Tipo::Massimo:
        return QStringLiteral("Massimo");
    case Tipo::Minimo:
        return QStringLiteral("Minimo");
    case Tipo::Zero:
        break;
    }
    return QStringLiteral("Zero");
}

QString EventiEquazione::ChiaveTipo(Tipo tipo)
{
    return NomeTipo(tipo).toLower();
}

QString EventiEquazione::ChiaveCurva(Curva curva)
{
    return curva == Curva::Equazione ? QStringLiteral("equazione") : QStringLiteral("obliquita");
}

namespace {

// The day and the minute of the day of an instant, rounded to the minute.
std::pair<double, int> GiornoEMinuto(TDateTime istante)
{
    const double totale = std::round(istante * kMinutiGiorno);
    const double giorno = std::floor(totale / kMinutiGiorno);
    return {giorno, static_cast<int>(totale - giorno * kMinutiGiorno)};
}

} // namespace

QString EventiEquazione::DataOra(TDateTime istante)
{
    const auto [giorno, minuti] = GiornoEMinuto(istante);
    return QStringLiteral("%1 %2:%3")
        .arg(Calendario::Formatta(giorno))
        .arg(minuti / 60, 2, 10, QLatin1Char('0'))
        .arg(minuti % 60, 2, 10, QLatin1Char('0'));
}

QString EventiEquazione::DataOraIso(TDateTime istante)
{
    const auto [giorno, minuti] = GiornoEMinuto(istante);
    return QStringLiteral("%1T%2:%3")
        .arg(Calendario::AQDate(giorno).toString(QStringLiteral("yyyy-MM-dd")))
        .arg(minuti / 60, 2, 10, QLatin1Char('0'))
        .arg(minuti % 60, 2, 10, QLatin1Char('0'));
}
