#pragma once

#include "calcolo/FinestraCorsa.h"

#include <cstdio>
#include <string>

// The run's window for the table tool: instead of keeping the points it writes
// one CSV row a day as soon as the day's points are in, so a run over the whole
// calendar needs no more memory than one day's row.
class TabellaCsv : public FinestraCorsa
{
public:
    TabellaCsv(std::FILE* uscita, bool conObliquita, QString testoObliquita);
    ~TabellaCsv() override;
    TabellaCsv(const TabellaCsv&) = delete;
    TabellaCsv& operator=(const TabellaCsv&) = delete;

    bool ObliquitaRichiesta() const override;
    QString TestoObliquita() const override;
    SerieGrafico& Serie1() override;
    SerieGrafico& Serie2() override;
    SerieGrafico& Serie3() override;
    void CorsaFallita(const QString& motivo) override;

    void ScriviIntestazione();
    // Writes out what is buffered; false when the output could not be written completely.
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

    void Valore(int indice, double x, double y);
    void ScriviRiga(double x, double minuti, const double* minutiObliquita);
    void ScriviBuffer();

    std::FILE* uscita;
    bool conObliquita;
    QString testoObliquita;
    Colonna colonna1{*this, 1};
    Colonna colonna2{*this, 2};
    Colonna colonna3{*this, 3};
    double minutiInAttesa = 0.0;
    std::string buffer;
    bool errore = false;
    QString messaggio;
};
