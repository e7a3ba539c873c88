#include "astro/Coordinate_Solari_.h"
#include "astro/Julian_Day_.h"
#include "calcolo/CorsaGrafico.h"
#include "platform/Calendario.h"
#include "tests/SerieMemoria.h"

#include <QCalendar>
#include <QDate>
#include <QLocale>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace {

// A series that fails on its n-th point, as a chart that runs out of memory would.
class SerieFragile : public SerieMemoria
{
public:
    explicit SerieFragile(int puntiPrimaDelGuasto) : rimasti(puntiPrimaDelGuasto) {}
    void Aggiungi(double x, double y, const QString& etichetta, TColor colore) override
    {
        if (rimasti-- == 0)
            throw std::bad_alloc();
        SerieMemoria::Aggiungi(x, y, etichetta, colore);
    }

private:
    int rimasti;
};

class FinestraProva : public FinestraCorsa
{
public:
    bool ObliquitaRichiesta() const override { return spunta; }
    QString TestoObliquita() const override { return testo; }
    SerieGrafico& Serie1() override { return *serie1; }
    SerieGrafico& Serie2() override { return serie2; }
    SerieGrafico& Serie3() override { return serie3; }
    void CorsaFallita(const QString& motivo) override { messaggi.push_back(motivo); }

    bool spunta = false;
    QString testo = QStringLiteral("0,0");
    SerieMemoria serieNormale;
    SerieMemoria* serie1 = &serieNormale;
    SerieMemoria serie2;
    SerieMemoria serie3;
    std::vector<QString> messaggi;
};

TDateTime Giorno(int anno, int mese, int giorno)
{
    return Calendario::DaQDate(QDate(anno, mese, giorno));
}

// How far a point of the run may lie from the day-by-day reference: the run
// takes its sines from a vectorised library, the reference from the C library.
constexpr double kScarto = 1e-12;

// The equation of time, in minutes, of the physical day whose Julian day at 0h is given.
double MinutiDelGiorno(double giornoGiulianoZero, double obliquita = std::nan(""))
{
    Coordinate_Solari_ sole((giornoGiulianoZero - 2415020.0) / 36525.0);
    if (!std::isnan(obliquita))
        sole.Equazione_Con_Obliquita(obliquita);
    return sole.Equazione_Minuti();
}

double GiornoGiulianoZero(TDateTime giorno)
{
    return static_cast<double>(Calendario::AQDate(giorno).toJulianDay()) - 0.5;
}

const QLocale kItaliano(QLocale::Italian, QLocale::Italy);

class CorsaGraficoTest : public testing::Test
{
protected:
    FinestraProva finestra;
};

TEST_F(CorsaGraficoTest, Year2003GivesOnePointADayInEachSeries)
{
    ASSERT_TRUE(CorsaGrafico::Esegui(Giorno(2003, 1, 1), Giorno(2003, 12, 31), finestra, kItaliano));
    const auto& rossa = finestra.serie1->Punti();
    const auto& nera = finestra.serie2.Punti();
    ASSERT_EQ(rossa.size(), 365u);
    ASSERT_EQ(nera.size(), 365u);
    EXPECT_TRUE(finestra.serie3.Punti().empty());
    EXPECT_TRUE(finestra.messaggi.empty());
    EXPECT_EQ(rossa.front().x, 37622.0);
    EXPECT_EQ(rossa.back().x, 37986.0);
    for (std::size_t i = 0; i < rossa.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rossa[i].x, 37622.0 + static_cast<double>(i));
        EXPECT_EQ(nera[i].x, rossa[i].x);
        EXPECT_EQ(rossa[i].colore, clRed);
        EXPECT_EQ(nera[i].colore, clBlack);
        EXPECT_EQ(nera[i].y, 0.0);
        EXPECT_TRUE(rossa[i].etichetta.isEmpty());
        EXPECT_TRUE(nera[i].etichetta.isEmpty());
        EXPECT_NEAR(rossa[i].y, MinutiDelGiorno(GiornoGiulianoZero(rossa[i].x)), kScarto);
    }
    EXPECT_NEAR(rossa[41].y, 14.266788, 0.5e-6);   // 2003-02-11
    EXPECT_NEAR(rossa[306].y, -16.468821, 0.5e-6); // 2003-11-03
    EXPECT_EQ(finestra.serie1->Conclusioni(), 1);
    EXPECT_EQ(finestra.serie2.Conclusioni(), 1);
    EXPECT_EQ(finestra.serie3.Conclusioni(), 1);
}

TEST_F(CorsaGraficoTest, OneDayIntervalAndTheObliquityCurve)
{
    finestra.spunta = true;
    finestra.testo = QStringLiteral("23,44");
    const TDateTime giorno = Giorno(2003, 2, 1);
    ASSERT_TRUE(CorsaGrafico::Esegui(giorno, giorno, finestra, kItaliano));
    ASSERT_EQ(finestra.serie1->Punti().size(), 1u);
    ASSERT_EQ(finestra.serie2.Punti().size(), 1u);
    ASSERT_EQ(finestra.serie3.Punti().size(), 1u);
    const PuntoSerie& blu = finestra.serie3.Punti().front();
    EXPECT_EQ(blu.x, giorno);
    EXPECT_EQ(blu.colore, clBlue);
    EXPECT_TRUE(blu.etichetta.isEmpty());
    EXPECT_NEAR(blu.y, MinutiDelGiorno(GiornoGiulianoZero(giorno), 23.44), kScarto);
    EXPECT_NEAR(finestra.serie1->Punti().front().y, 13.501023, 0.5e-6);
}

TEST_F(CorsaGraficoTest, ObliquityTextsThatAreUsedAsTheyStand)
{
    const struct
    {
        const char* testo;
        double obliquita;
    } casi[] = {
        {"", 0.0}, {"-", 0.0}, {"+", 0.0}, {"0,0", 0.0}, {"54", 54.0}, {"-54", -54.0}, {"100", 100.0}, {"90,5", 90.5},
    };
    const TDateTime giorno = Giorno(2003, 2, 1);
    for (const auto& c : casi) {
        SCOPED_TRACE(c.testo);
        FinestraProva f;
        f.spunta = true;
        f.testo = QString::fromUtf8(c.testo);
        ASSERT_TRUE(CorsaGrafico::Esegui(giorno, giorno, f, kItaliano));
        ASSERT_EQ(f.serie3.Punti().size(), 1u);
        EXPECT_NEAR(f.serie3.Punti().front().y, MinutiDelGiorno(GiornoGiulianoZero(giorno), c.obliquita), kScarto);
    }
}

TEST_F(CorsaGraficoTest, ObliquityTextThatIsNoNumberFailsBeforeTheWalk)
{
    const char* const testi[] = {"abc", "23.5", "1.234", "inf", "nan", "-inf", "1e309", "23,5x"};
    for (const char* testo : testi) {
        SCOPED_TRACE(testo);
        FinestraProva f;
        f.spunta = true;
        f.testo = QString::fromUtf8(testo);
        f.serie2.Aggiungi(1.0, 0.0, QString(), clBlack);
        EXPECT_FALSE(CorsaGrafico::Esegui(Giorno(2003, 1, 1), Giorno(2003, 1, 10), f, kItaliano));
        EXPECT_TRUE(f.serie1->Punti().empty());
        EXPECT_EQ(f.serie2.Punti().size(), 1u); // what was there stays
        EXPECT_TRUE(f.serie3.Punti().empty());
        ASSERT_EQ(f.messaggi.size(), 1u);
        EXPECT_EQ(f.messaggi[0], QStringLiteral("obliquità non numerica"));
        EXPECT_EQ(f.serie1->Conclusioni(), 1);
    }
}

// The caller hands the number format; the process-wide default plays no part.
TEST_F(CorsaGraficoTest, TheObliquityIsReadInTheNumberFormatItIsHanded)
{
    const struct
    {
        const char* testo;
        QLocale numeri;
        bool numero;
    } casi[] = {
        {"23,44", kItaliano, true},
        {"23.44", kItaliano, false},
        {"23.44", QLocale::c(), true},
        {"23,44", QLocale::c(), false},
    };
    const TDateTime giorno = Giorno(2003, 2, 1);
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.testo) + " " + c.numeri.name().toStdString());
        FinestraProva f;
        f.spunta = true;
        f.testo = QString::fromUtf8(c.testo);
        EXPECT_EQ(CorsaGrafico::Esegui(giorno, giorno, f, c.numeri), c.numero);
        if (c.numero) {
            ASSERT_EQ(f.serie3.Punti().size(), 1u);
            EXPECT_NEAR(f.serie3.Punti().front().y, MinutiDelGiorno(GiornoGiulianoZero(giorno), 23.44), kScarto);
        }
    }
    EXPECT_EQ(QLocale().language(), QLocale::C);
}

TEST_F(CorsaGraficoTest, AFailureDuringTheWalkKeepsThePointsAppendedBeforeIt)
{
    SerieFragile fragile(10);
    finestra.serie1 = &fragile;
    EXPECT_FALSE(CorsaGrafico::Esegui(Giorno(2003, 1, 1), Giorno(2003, 12, 31), finestra, kItaliano));
    EXPECT_EQ(fragile.Punti().size(), 10u);
    EXPECT_EQ(finestra.serie2.Punti().size(), 10u);
    ASSERT_EQ(finestra.messaggi.size(), 1u);
    EXPECT_EQ(finestra.messaggi[0], QStringLiteral("memoria esaurita"));
    EXPECT_EQ(fragile.Conclusioni(), 1);
    EXPECT_EQ(finestra.serie2.Conclusioni(), 1);
    EXPECT_EQ(finestra.serie3.Conclusioni(), 1);
}

// The days are computed in blocks of 65,536 on two cores: a failure far into
// the walk keeps exactly the points before it, in order.
TEST_F(CorsaGraficoTest, AFailureBeyondTheFirstBlockKeepsThePointsBeforeIt)
{
    SerieFragile fragile(70000);
    finestra.serie1 = &fragile;
    EXPECT_FALSE(CorsaGrafico::Esegui(Giorno(1800, 1, 1), Giorno(2099, 12, 31), finestra, kItaliano));
    ASSERT_EQ(fragile.Punti().size(), 70000u);
    EXPECT_EQ(finestra.serie2.Punti().size(), 70000u);
    for (std::size_t i = 0; i < fragile.Punti().size(); i += 997) {
        EXPECT_EQ(fragile.Punti()[i].x, Giorno(1800, 1, 1) + static_cast<double>(i));
        EXPECT_NEAR(fragile.Punti()[i].y, MinutiDelGiorno(GiornoGiulianoZero(fragile.Punti()[i].x)), kScarto);
    }
}

// Checks every point against the day-by-day walk of Coordinate_Solari_ as it
// arrives, keeping none.
class SerieConfronto : public SerieGrafico
{
public:
    explicit SerieConfronto(std::optional<double> obliquita) : obliquita(obliquita) {}
    void Svuota() override {}
    void Aggiungi(double x, double y, const QString&, TColor) override
    {
        if (x != atteso)
            ++fuoriOrdine;
        atteso = x + 1.0;
        Coordinate_Solari_ sole(CorsaGrafico::SecoliDelGiorno(x));
        if (obliquita)
            sole.Equazione_Con_Obliquita(*obliquita);
        const double scarto = std::fabs(sole.Equazione_Minuti() - y);
        if (!(scarto <= kScarto))
            ++diversi;
        scartoMassimo = std::max(scartoMassimo, scarto);
        ++punti;
    }

    std::optional<double> obliquita;
    double atteso = Calendario::kPrimoGiorno;
    long punti = 0;
    long diversi = 0;
    long fuoriOrdine = 0;
    double scartoMassimo = 0.0;
};

// The blocks, the threads and the vectorised sines change nothing that shows:
// over the whole calendar every point is within kScarto of the plain walk one
// day after the other, and the points come in day order.
TEST_F(CorsaGraficoTest, TheWholeCalendarEqualsTheDayByDayWalk)
{
    class Finestra : public FinestraCorsa
    {
    public:
        bool ObliquitaRichiesta() const override { return true; }
        QString TestoObliquita() const override { return QStringLiteral("23,44"); }
        SerieGrafico& Serie1() override { return rossa; }
        SerieGrafico& Serie2() override { return nera; }
        SerieGrafico& Serie3() override { return blu; }
        void CorsaFallita(const QString&) override { fallita = true; }
        SerieConfronto rossa{std::nullopt};
        SerieMemoria nera;
        SerieConfronto blu{23.44};
        bool fallita = false;
    } f;
    ASSERT_TRUE(CorsaGrafico::Esegui(Calendario::kPrimoGiorno, Calendario::kUltimoGiorno, f, kItaliano));
    for (const SerieConfronto* serie : {&f.rossa, &f.blu}) {
        EXPECT_EQ(serie->punti, 3652059);
        EXPECT_EQ(serie->diversi, 0) << "largest gap " << serie->scartoMassimo;
        EXPECT_EQ(serie->fuoriOrdine, 0);
    }
}

TEST_F(CorsaGraficoTest, StartAfterEndAppendsNothingAndSucceeds)
{
    EXPECT_TRUE(CorsaGrafico::Esegui(Giorno(2003, 1, 2), Giorno(2003, 1, 1), finestra, kItaliano));
    EXPECT_TRUE(finestra.serie1->Punti().empty());
    EXPECT_TRUE(finestra.serie2.Punti().empty());
    EXPECT_TRUE(finestra.messaggi.empty());
}

TEST_F(CorsaGraficoTest, UntickedBoxEmptiesTheObliquitySeriesFirst)
{
    finestra.serie3.Aggiungi(1.0, 2.0, QString(), clBlue);
    finestra.serie1->Aggiungi(1.0, 2.0, QString(), clRed);
    ASSERT_TRUE(CorsaGrafico::Esegui(Giorno(2003, 1, 1), Giorno(2003, 1, 3), finestra, kItaliano));
    EXPECT_TRUE(finestra.serie3.Punti().empty());
    ASSERT_EQ(finestra.serie1->Punti().size(), 3u); // the earlier point is gone too
    EXPECT_EQ(finestra.serie1->Punti().front().x, Giorno(2003, 1, 1));
}

// A run holds exactly its own points, one a day in each filled series, however
// often it is repeated and whatever was there before.
TEST_F(CorsaGraficoTest, ASecondRunReplacesThePointsOfTheFirst)
{
    finestra.spunta = true;
    finestra.testo = QStringLiteral("30");
    ASSERT_TRUE(CorsaGrafico::Esegui(Giorno(2003, 1, 1), Giorno(2003, 1, 31), finestra, kItaliano));
    const std::vector<PuntoSerie> prima = finestra.serie3.Punti();
    ASSERT_TRUE(CorsaGrafico::Esegui(Giorno(2003, 1, 1), Giorno(2003, 1, 31), finestra, kItaliano));
    for (const SerieMemoria* serie : {finestra.serie1, &finestra.serie2, &finestra.serie3}) {
        const auto& punti = serie->Punti();
        ASSERT_EQ(punti.size(), 31u);
        for (std::size_t i = 0; i < punti.size(); ++i)
            EXPECT_EQ(punti[i].x, Giorno(2003, 1, 1) + static_cast<double>(i));
    }
    for (std::size_t i = 0; i < prima.size(); ++i) {
        EXPECT_EQ(finestra.serie3.Punti()[i].y, prima[i].y);
        EXPECT_EQ(finestra.serie3.Punti()[i].colore, clBlue);
    }
    // A shorter interval afterwards leaves nothing of the longer one.
    ASSERT_TRUE(CorsaGrafico::Esegui(Giorno(2003, 1, 5), Giorno(2003, 1, 6), finestra, kItaliano));
    EXPECT_EQ(finestra.serie1->Punti().size(), 2u);
    EXPECT_EQ(finestra.serie3.Punti().size(), 2u);
}

// The run counts each day's time argument on from the first day's Julian day
// at 0h; over the whole calendar, across the 1582 seam, that is to the bit the
// argument of the day's own date handed to Julian_Day_ in its own calendar.
TEST_F(CorsaGraficoTest, EveryDaysTimeArgumentIsThatOfItsOwnDate)
{
    Julian_Day_ primo;
    primo.Imposta_Data(1, 1, 3, 0, 0); // the first day, 0001-01-01 proleptic Gregorian
    long diversi = 0;
    for (TDateTime giorno = Calendario::kPrimoGiorno; giorno <= Calendario::kUltimoGiorno; giorno += 1.0) {
        const QDate data = Calendario::AQDate(giorno);
        const bool giuliano = giorno < Calendario::kRiformaGregoriana;
        int anno = data.year(), mese = data.month(), gg = data.day();
        if (giuliano) {
            const QCalendar::YearMonthDay g = QCalendar(QCalendar::System::Julian).partsFromDate(data);
            anno = g.year;
            mese = g.month;
            gg = g.day;
        }
        Julian_Day_ proprio;
        proprio.Imposta_Data(static_cast<int16_t>(anno), static_cast<uint16_t>(mese), static_cast<uint16_t>(gg), 0, 0);
        const double contato =
            Julian_Day_::Secoli_Da(primo.Giorno_Giuliano_Zero() + (giorno - Calendario::kPrimoGiorno));
        diversi += contato != proprio.Secoli_Giuliani() || CorsaGrafico::SecoliDelGiorno(giorno) != contato;
    }
    EXPECT_EQ(diversi, 0);
}

// Days before 1582-10-15 are proleptic Gregorian days in the walk: each point
// must carry the equation of time of that very day.
TEST_F(CorsaGraficoTest, EveryPointBeforeTheReformBelongsToItsOwnDay)
{
    const TDateTime casi[] = {Giorno(1500, 3, 1), Giorno(1, 1, 1), Giorno(1000, 2, 28), Giorno(1582, 10, 14)};
    for (const TDateTime giorno : casi) {
        SCOPED_TRACE(Calendario::AQDate(giorno).toString(Qt::ISODate).toStdString());
        FinestraProva f;
        ASSERT_TRUE(CorsaGrafico::Esegui(giorno, giorno, f, kItaliano));
        ASSERT_EQ(f.serie1->Punti().size(), 1u);
        EXPECT_NEAR(f.serie1->Punti().front().y, MinutiDelGiorno(GiornoGiulianoZero(giorno)), kScarto);
    }
    // 1500-03-01 is 1500-02-20 of the Julian calendar, Julian day 2268982.5 at 0h,
    // 10 days before the day Julian_Day_ would take 1500-03-01 for.
    EXPECT_EQ(GiornoGiulianoZero(Giorno(1500, 3, 1)), 2268982.5);
    Julian_Day_ giuliano;
    giuliano.Imposta_Data(1500, 2, 20, 0, 0);
    EXPECT_EQ(giuliano.Secoli_Giuliani(), (2268982.5 - 2415020.0) / 36525.0);
}

TEST_F(CorsaGraficoTest, TheCurveIsContinuousAcrossTheReform)
{
    ASSERT_TRUE(CorsaGrafico::Esegui(Giorno(1582, 9, 1), Giorno(1582, 11, 30), finestra, kItaliano));
    const auto& punti = finestra.serie1->Punti();
    ASSERT_EQ(punti.size(), 91u);
    for (std::size_t i = 1; i < punti.size(); ++i) {
        SCOPED_TRACE(Calendario::AQDate(punti[i].x).toString(Qt::ISODate).toStdString());
        // The equation of time changes by at most half a minute a day.
        EXPECT_LT(std::fabs(punti[i].y - punti[i - 1].y), 0.5);
        EXPECT_NEAR(punti[i].y, MinutiDelGiorno(GiornoGiulianoZero(punti[i].x)), kScarto);
    }
}

TEST_F(CorsaGraficoTest, ExtremeObliquitiesNeverGiveAPointThatIsNoNumber)
{
    const char* const testi[] = {"8,98e307", "-1,79e308", "1e-320", "180", "-180", "1e16", "4,9e-324"};
    for (const char* testo : testi) {
        SCOPED_TRACE(testo);
        FinestraProva f;
        f.spunta = true;
        f.testo = QString::fromUtf8(testo);
        EXPECT_TRUE(CorsaGrafico::Esegui(Giorno(2003, 1, 1), Giorno(2003, 1, 31), f, kItaliano));
        EXPECT_TRUE(f.messaggi.empty());
        EXPECT_EQ(f.serie3.Punti().size(), 31u);
        for (const PuntoSerie& p : f.serie3.Punti()) {
            EXPECT_TRUE(std::isfinite(p.y));
            EXPECT_LT(std::fabs(p.y), 60.0);
        }
    }
}

TEST_F(CorsaGraficoTest, TheWholeCalendarRunsAndEveryValueIsFinite)
{
    finestra.spunta = true;
    finestra.testo = QStringLiteral("23,44");
    SerieMemoria* rossa = finestra.serie1;
    ASSERT_TRUE(CorsaGrafico::Esegui(Calendario::kPrimoGiorno, Calendario::kUltimoGiorno, finestra, kItaliano));
    ASSERT_EQ(rossa->Punti().size(), 3652059u);
    for (const PuntoSerie& p : rossa->Punti()) {
        ASSERT_TRUE(std::isfinite(p.y));
        ASSERT_LT(std::fabs(p.y), 60.0);
    }
}

} // namespace
