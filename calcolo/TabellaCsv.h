#pragma once

#include "calcolo/FinestraCorsa.h"
#include "platform/TDateTime.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// The run's window for a table: instead of keeping the points it gathers the
// values of a block of days and writes their CSV rows as soon as the block is
// full, the two halves of the block formatted on two cores, so a run over the
// whole calendar needs no more memory than a block of rows. Rows are
// "AAAA-MM-GG,minutes[,minutes]" with the shortest numbers that read back to
// the same doubles, or, for Italian spreadsheets, the same with ";" and
// decimal commas. The table tool and the window's export write through it.
class TabellaCsv : public FinestraCorsa
{
public:
    enum class Formato { Virgole, PuntiEVirgola };
    // Writes a block of the table; false when it could not be written whole.
    using Scrittura = std::function<bool(const char* dati, std::size_t quanti)>;

    TabellaCsv(Scrittura scrittura, bool conObliquita, QString testoObliquita, Formato formato = Formato::Virgole);
    ~TabellaCsv() override;
    TabellaCsv(const TabellaCsv&) = delete;
    TabellaCsv& operator=(const TabellaCsv&) = delete;

    bool ObliquitaRichiesta() const override;
    QString TestoObliquita() const override;
    SerieGrafico& Serie1() override;
    SerieGrafico& Serie2() override;
    SerieGrafico& Serie3() override;
    void CorsaFallita(const QString& motivo) override;

    // Adds the column correzione_minuti: the value of the function for each day.
    void AggiungiCorrezione(std::function<double(TDateTime)> correzione);
    void ScriviIntestazione();
    // Writes out what is buffered; false when any part of the table could not
    // be written.
    bool Scarica();
    const QString& Messaggio() const { return messaggio; }

private:
    class Colonna : public SerieGrafico
    {
    public:
        Colonna(TabellaCsv& tabella, int indice) : tabella(tabella), indice(indice) {}
        void Svuota() override {}
        void Aggiungi(double x, double y, const QString&, TColor) override { tabella.Valore(indice, x, y); }
        void Concludi() override {}

    private:
        TabellaCsv& tabella;
        int indice;
    };

    // One row's values; the columns not written hold 0.
    struct Riga
    {
        double giorno;
        double minuti;
        double minutiObliquita;
        double correzione;
    };

    void Valore(int indice, double x, double y);
    void AggiungiRiga(double x, double minuti, double minutiObliquita);
    void FormattaRighe(const Riga* da, const Riga* a, std::string& testo) const;

    Scrittura scrittura;
    std::function<double(TDateTime)> correzione;
    bool conObliquita;
    QString testoObliquita;
    char separatore;
    char virgolaDecimale;
    Colonna colonna1{*this, 1};
    Colonna colonna2{*this, 2};
    Colonna colonna3{*this, 3};
    double minutiInAttesa = 0.0;
    std::vector<Riga> righe;
    // The header, then the text of the first half of a block; the second half.
    std::string buffer;
    std::string secondaMeta;
    bool errore = false;
    QString messaggio;
};
