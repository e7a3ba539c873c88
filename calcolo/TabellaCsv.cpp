/*
 * Turns the points of a run into CSV text: the columns forward them to Valore, which completes one
 * row per day, and ScriviRiga appends that row to buffer. Once buffer reaches 1 << 20 bytes it
 * goes to scrittura; Scarica, which the destructor also calls, sends what remains.
 * AggiungiCorrezione has to precede ScriviIntestazione, and both the run, because the header names
 * the correction column only when the function is already set.
 */
#include "calcolo/TabellaCsv.h"

#include "platform/Calendario.h"

#include <charconv>
#include <stdexcept>
#include <utility>

namespace {

constexpr std::size_t kBloccoScrittura = 1 << 20;

// Digits are filled from the right, so 7 in two digits gives 07. The value must not be negative,
// and cifre may not exceed the 8 characters of testo.
void AggiungiCifre(std::string& riga, int valore, int cifre)
{
    char testo[8];
    for (int i = cifre - 1; i >= 0; --i) {
        testo[i] = static_cast<char>('0' + valore % 10);
        valore /= 10;
    }
    riga.append(testo, static_cast<std::size_t>(cifre));
}

} // namespace

TabellaCsv::TabellaCsv(Scrittura scrittura, bool conObliquita, QString testoObliquita, Formato formato)
    : scrittura(std::move(scrittura)), conObliquita(conObliquita), testoObliquita(std::move(testoObliquita)),
      separatore(formato == Formato::Virgole ? ',' : ';'), virgolaDecimale(formato == Formato::Virgole ? '.' : ',')
{
    // A row takes at most 86 bytes: a 10-character date, three numbers of up to 24, three
    // separators and the newline. The 128 spare bytes therefore hold the row that crosses the
    // threshold without a reallocation.
    buffer.reserve(kBloccoScrittura + 128);
}

TabellaCsv::~TabellaCsv()
{
    Scarica();
}

bool TabellaCsv::ObliquitaRichiesta() const
{
    return conObliquita;
}

QString TabellaCsv::TestoObliquita() const
{
    return testoObliquita;
}

SerieGrafico& TabellaCsv::Serie1()
{
    return colonna1;
}

SerieGrafico& TabellaCsv::Serie2()
{
    return colonna2;
}

SerieGrafico& TabellaCsv::Serie3()
{
    return colonna3;
}

void TabellaCsv::CorsaFallita(const QString& motivo)
{
    messaggio = motivo;
}

void TabellaCsv::AggiungiCorrezione(std::function<double(TDateTime)> funzione)
{
    correzione = std::move(funzione);
}

void TabellaCsv::ScriviIntestazione()
{
    buffer += "data";
    buffer += separatore;
    buffer += "equazione_minuti";
    if (conObliquita) {
        buffer += separatore;
        buffer += "obliquita_minuti";
    }
    if (correzione) {
        buffer += separatore;
        buffer += "correzione_minuti";
    }
    buffer += '\n';
}

bool TabellaCsv::Scarica()
{
    // After a failed write nothing more is sent from here, so the table does not resume past a
    // gap.
    if (!errore && !buffer.empty() && !scrittura(buffer.data(), buffer.size()))
        errore = true;
    buffer.clear();
    return !errore;
}

// A table that cannot be written is not worth computing to its end: the
// failure stops the run (a full disk, a closed pipe).
void TabellaCsv::ScriviBuffer()
{
    const bool scritto = scrittura(buffer.data(), buffer.size());
    buffer.clear();
    if (!scritto) {
        errore = true;
        throw std::runtime_error("scrittura della tabella non riuscita");
    }
}

// The run appends, day by day, the red point, the zero point and, when asked,
// the blue point: a row is complete with the last of them.
void TabellaCsv::Valore(int indice, double x, double y)
{
    if (indice == 1) {
        // With two curves the red value waits here until the blue one of the same day arrives;
        // points of the second column are dropped.
        if (conObliquita)
            minutiInAttesa = y;
        else
            ScriviRiga(x, y, nullptr);
    } else if (indice == 3) {
        ScriviRiga(x, minutiInAttesa, &y);
    }
}

// Shortest text that reads back to the same double.
void TabellaCsv::AggiungiNumero(double valore)
{
    char testo[32];
    const auto fine = std::to_chars(testo, testo + sizeof testo, valore);
    // to_chars writes a point whatever the locale, so -3.25 becomes -3,25 in the semicolon format.
    for (char* c = testo; c != fine.ptr; ++c)
        buffer += *c == '.' ? virgolaDecimale : *c;
}

void TabellaCsv::ScriviRiga(double x, double minuti, const double* minutiObliquita)
{
    const DataCivile data = Calendario::Decodifica(x);
    AggiungiCifre(buffer, data.anno, 4);
    buffer += '-';
    AggiungiCifre(buffer, data.mese, 2);
    buffer += '-';
    AggiungiCifre(buffer, data.giorno, 2);
    buffer += separatore;
    AggiungiNumero(minuti);
    if (minutiObliquita) {
        buffer += separatore;
        AggiungiNumero(*minutiObliquita);
    }
    // The columns must keep the order of ScriviIntestazione.
    if (correzione) {
        buffer += separatore;
        AggiungiNumero(correzione(x));
    }
    buffer += '\n';
    if (buffer.size() >= kBloccoScrittura)
        ScriviBuffer();
}
