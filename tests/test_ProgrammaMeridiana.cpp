// SPDX-License-Identifier: GPL-3.0-or-later
#include "strumenti/ProgrammaMeridiana.h"

#include "interfaccia/Caratteri.h"
#include "meridiana/DisegnoMeridiana.h"
#include "meridiana/FiguraMeridiana.h"
#include "meridiana/MeridianaMedia.h"
#include "meridiana/PagineMeridiana.h"
#include "tests/EsecuzioneStrumento.h"
#include "tests/LimiteFile.h"

#include <QApplication>
#include <QDate>
#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <dxflib/dl_creationadapter.h>
#include <dxflib/dl_dxf.h>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

Esito Esegui(const QStringList& argomenti)
{
    return EseguiStrumento<ProgrammaMeridiana>(argomenti);
}

std::vector<double> Numeri(const std::string& riga)
{
    std::vector<double> numeri;
    std::size_t inizio = riga.find(',', riga.find(',') + 1) + 1;
    while (inizio != 0 && inizio <= riga.size()) {
        numeri.push_back(std::strtod(riga.c_str() + inizio, nullptr));
        inizio = riga.find(',', inizio) + 1;
    }
    return numeri;
}

// What pdfinfo says of a PDF file.
QString InfoPdf(const QTemporaryDir& cartella, const QString& pdf)
{
    const QString info = cartella.filePath(QStringLiteral("info.txt"));
    const std::string comando = "pdfinfo '" + pdf.toStdString() + "' > '" + info.toStdString() + "'";
    if (std::system(comando.c_str()) != 0)
        return {};
    QFile file(info);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

const QStringList kFirenze{"--latitudine", "43.7696", "--longitudine", "11,2558", "--anno", "2026"};

// The table: a row per lit day and clock reading, curve after curve, each the
// shadow the computation gives for that day.
TEST(ProgrammaMeridiana, TheTableHasARowPerLitDayAndClockReading)
{
    const Esito e = Esegui(kFirenze + QStringList{"--ore", "12:00,7:30"});
    ASSERT_EQ(e.stato, 0) << e.errore;
    EXPECT_TRUE(e.errore.empty());
    const auto righe = Righe(e.uscita);
    ASSERT_GT(righe.size(), 366u);
    EXPECT_EQ(righe[0], "data,ora,x_mm,y_mm,declinazione_gradi,equazione_minuti");
    EXPECT_EQ(righe[1].substr(0, 17), "2026-01-01,12:00,");
    // At 7:30 in winter the Sun has not risen at Florence: only the lit days.
    MeridianaMedia::Luogo firenze;
    firenze.latitudine = 43.7696;
    firenze.longitudine = 11.2558;
    const auto mattina = MeridianaMedia::Curva(firenze, 2026, false, 7 * 60 + 30);
    const auto illuminati = std::count_if(mattina.begin(), mattina.end(), [](const auto& g) { return g.punto; });
    EXPECT_GT(illuminati, 100);
    EXPECT_LT(illuminati, 365);
    EXPECT_EQ(righe.size(), 1u + 365u + static_cast<std::size_t>(illuminati));
    // 11 February at noon, the worked case of the computation's tests.
    const auto riga = std::find_if(righe.begin(), righe.end(),
                                   [](const std::string& r) { return r.rfind("2026-02-11,12:00,", 0) == 0; });
    ASSERT_NE(riga, righe.end());
    const auto numeri = Numeri(*riga);
    ASSERT_EQ(numeri.size(), 4u);
    EXPECT_NEAR(numeri[0], -233.333419116296, 1e-6);
    EXPECT_NEAR(numeri[1], 1589.09218632544, 1e-6);
    EXPECT_NEAR(numeri[2], -13.9391777668, 1e-9);
    EXPECT_NEAR(numeri[3], 14.2240613178, 1e-8);
}

TEST(ProgrammaMeridiana, TheLeapCycleMeanIsDatedByMonthAndDay)
{
    const Esito e = Esegui({"--latitudine", "43.7696", "--longitudine", "11.2558", "--anno-medio", "2026"});
    ASSERT_EQ(e.stato, 0) << e.errore;
    const auto righe = Righe(e.uscita);
    ASSERT_EQ(righe.size(), 366u);
    EXPECT_EQ(righe[42].substr(0, 12), "02-11,12:00,");
    EXPECT_NEAR(Numeri(righe[42])[0], -233.571752591718, 1e-6);
    EXPECT_TRUE(
        std::none_of(righe.begin(), righe.end(), [](const std::string& r) { return r.rfind("02-29", 0) == 0; }));
}

TEST(ProgrammaMeridiana, BadInputIsOneLineExitTwo)
{
    const struct
    {
        QStringList argomenti;
        const char* nominato;
    } casi[] = {
        {{"--longitudine", "11"}, "--latitudine"},
        {{"--latitudine", "43"}, "--longitudine"},
        {{"--latitudine", "90", "--longitudine", "11"}, "90"},
        {{"--latitudine", "nord", "--longitudine", "11"}, "nord"},
        {{"--latitudine", "43", "--longitudine", "181"}, "181"},
        {{"--latitudine", "43", "--longitudine", "11", "--meridiano", "-200"}, "-200"},
        {{"--latitudine", "43", "--longitudine", "11", "--altezza", "0"}, "--altezza"},
        {{"--latitudine", "43", "--longitudine", "11", "--altezza", "100001"}, "100001"},
        {{"--latitudine", "43", "--longitudine", "11", "--parete", "190"}, "190"},
        {{"--latitudine", "43", "--longitudine", "11", "--anno", "10000"}, "10000"},
        {{"--latitudine", "43", "--longitudine", "11", "--anno", "0"}, "\"0\""},
        {{"--latitudine", "43", "--longitudine", "11", "--anno-medio", "-4"}, "-4"},
        {{"--latitudine", "43", "--longitudine", "11", "--anno", "2026", "--anno-medio", "2026"}, "si escludono"},
        {{"--latitudine", "43", "--longitudine", "11", "--ore", "24:00"}, "24:00"},
        {{"--latitudine", "43", "--longitudine", "11", "--ore", "12:00,12.30"}, "12.30"},
        {{"--latitudine", "43", "--longitudine", "11", "--ore", ""}, "--ore"},
        {{"--latitudine", "43", "--longitudine", "11", "--uscita", "a.png"}, "a.png"},
        {{"--latitudine", "43", "--longitudine", "11", "--latitudine", "44"}, "ripetuta"},
        {{"--latitudine", "43", "--longitudine", "11", "--colore", "rosso"}, "--colore"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.argomenti.join(' ').toStdString());
        const Esito e = Esegui(c.argomenti);
        EXPECT_EQ(e.stato, 2);
        EXPECT_TRUE(e.uscita.empty());
        ASSERT_EQ(std::count(e.errore.begin(), e.errore.end(), '\n'), 1) << e.errore;
        EXPECT_EQ(e.errore.rfind("equazione-tempo-meridiana: ", 0), 0u) << e.errore;
        EXPECT_NE(e.errore.find(c.nominato), std::string::npos) << e.errore;
    }
}

// The SVG is sized in millimetres and its view box is the figure's own box.
TEST(ProgrammaMeridiana, TheSvgIsToScale)
{
    QTemporaryDir cartella;
    const QString svg = cartella.filePath(QStringLiteral("m.svg"));
    ASSERT_EQ(Esegui(kFirenze + QStringList{"--uscita", svg}).stato, 0);
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    int polilinee = 0;
    QString larghezza, scatola;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("svg")) {
            larghezza = xml.attributes().value(QLatin1String("width")).toString();
            scatola = xml.attributes().value(QLatin1String("viewBox")).toString();
        }
        polilinee += xml.name() == QLatin1String("polyline");
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_TRUE(larghezza.endsWith(QLatin1String("mm")));
    const QStringList box = scatola.split(QLatin1Char(' '));
    ASSERT_EQ(box.size(), 4);
    EXPECT_EQ(box[2].toDouble(), larghezza.chopped(2).toDouble());
    EXPECT_EQ(polilinee, 1);
}

// What a DXF reader finds in the file: the units, the layers, the curve's
// points (those of the table), the meridian line.
class LettoreDxf : public DL_CreationAdapter
{
public:
    void setVariableInt(const std::string& nome, int valore, int) override { interi[nome] = valore; }
    void addLayer(const DL_LayerData& strato) override { strati.push_back(strato.name); }
    void addPolyline(const DL_PolylineData&) override { polilinee.emplace_back(); }
    void addVertex(const DL_VertexData& v) override { polilinee.back().push_back({v.x, v.y}); }
    void addLine(const DL_LineData& l) override
    {
        linee[getAttributes().getLayer()].push_back({l.x1, l.y1, l.x2, l.y2});
    }
    void addText(const DL_TextData& t) override { testi.push_back(t.text); }
    void addCircle(const DL_CircleData&) override { ++cerchi; }

    std::map<std::string, int> interi;
    std::vector<std::string> strati;
    std::vector<std::vector<std::pair<double, double>>> polilinee;
    std::map<std::string, std::vector<std::vector<double>>> linee;
    std::vector<std::string> testi;
    int cerchi = 0;
};

TEST(ProgrammaMeridiana, TheDxfReadsBackAsTheTable)
{
    QTemporaryDir cartella;
    const QString dxf = cartella.filePath(QStringLiteral("m.dxf"));
    ASSERT_EQ(Esegui(kFirenze + QStringList{"--uscita", dxf}).stato, 0);
    LettoreDxf lettore;
    DL_Dxf lettura;
    ASSERT_TRUE(lettura.in(dxf.toStdString(), &lettore));
    EXPECT_EQ(lettore.interi["$INSUNITS"], 4);
    for (const char* strato : {"MERIDIANA", "CURVE", "DATE", "ETICHETTE", "STAGIONI"})
        EXPECT_NE(std::find(lettore.strati.begin(), lettore.strati.end(), strato), lettore.strati.end()) << strato;
    const auto righe = Righe(Esegui(kFirenze).uscita);
    ASSERT_EQ(lettore.polilinee.size(), 1u);
    ASSERT_EQ(lettore.polilinee[0].size(), righe.size() - 1);
    for (std::size_t i = 1; i < righe.size(); ++i) {
        const auto numeri = Numeri(righe[i]);
        EXPECT_NEAR(lettore.polilinee[0][i - 1].first, numeri[0], 1e-9) << righe[i];
        EXPECT_NEAR(lettore.polilinee[0][i - 1].second, numeri[1], 1e-9) << righe[i];
    }
    ASSERT_EQ(lettore.linee["MERIDIANA"].size(), 1u);
    EXPECT_EQ(lettore.linee["MERIDIANA"][0][0], 0.0); // the floor's north-south line through the foot
    EXPECT_EQ(lettore.linee["DATE"].size(), 36u);     // the 1st, 11th and 21st of every month
    EXPECT_EQ(lettore.testi.size(), 12u);             // the months' initials
    EXPECT_EQ(lettore.cerchi, 4);                     // two solstices, two equinoxes
}

// A4 pages: the map, then the tiles the figure needs: 190 x 277 mm of paper
// inside the margins, each tile repeating 10 mm of its neighbours.
TEST(ProgrammaMeridiana, ThePdfIsA4PagesAtOneToOne)
{
    QTemporaryDir cartella;
    for (const double altezza : {100.0, 1000.0}) {
        SCOPED_TRACE(altezza);
        MeridianaMedia::Luogo firenze;
        firenze.latitudine = 43.7696;
        firenze.longitudine = 11.2558;
        firenze.altezza = altezza;
        const FiguraMeridiana figura = FiguraMeridiana::Calcola(firenze, 2026, false, {12 * 60});
        const int colonne = static_cast<int>(std::ceil((figura.Larghezza() - 10) / 180));
        const int righe = static_cast<int>(std::ceil((figura.Altezza() - 10) / 267));
        const int pagine = 1 + std::max(1, colonne) * std::max(1, righe);
        if (altezza == 100.0) {
            EXPECT_EQ(pagine, 2); // a 10 cm gnomon's eight fits one sheet
        }
        const QString testoAltezza = QString::number(altezza);
        const QString pdf = cartella.filePath(QStringLiteral("m.pdf"));
        ASSERT_EQ(Esegui(kFirenze + QStringList{"--altezza", testoAltezza, "--uscita", pdf}).stato, 0);
        const QString testo = InfoPdf(cartella, pdf);
        EXPECT_TRUE(testo.contains(QStringLiteral("595 x 842 pts (A4)"))) << testo.toStdString();
        EXPECT_TRUE(testo.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(pagine))))
            << testo.toStdString();
    }
}

// A drawing cut short by a full disk, and a name that is no regular file:
// the old file or the pipe stay as they were, one line says why.
TEST(ProgrammaMeridiana, NoShortFileAndNoPipeReplaced)
{
    QTemporaryDir cartella;
    for (const char* nome : {"vecchio.svg", "vecchio.dxf", "vecchio.pdf", "vecchio.csv"}) {
        SCOPED_TRACE(nome);
        const QString percorso = cartella.filePath(QString::fromUtf8(nome));
        {
            QFile vecchio(percorso);
            ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
            vecchio.write("vecchio");
        }
        Esito e;
        {
            const LimiteFile limite(4096);
            e = Esegui(kFirenze + QStringList{"--uscita", percorso});
        }
        EXPECT_EQ(e.stato, 1);
        EXPECT_NE(e.errore.find("file troppo grande"), std::string::npos) << e.errore;
        QFile file(percorso);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), QByteArray("vecchio"));
    }
    const std::string tubo = cartella.filePath(QStringLiteral("tubo.svg")).toStdString();
    ASSERT_EQ(mkfifo(tubo.c_str(), 0600), 0);
    const Esito e = Esegui(kFirenze + QStringList{"--uscita", QString::fromStdString(tubo)});
    EXPECT_EQ(e.stato, 1);
    EXPECT_NE(e.errore.find("non è un file regolare"), std::string::npos) << e.errore;
}

// Near the pole the noon shadow grazes the floor for kilometres: more sheets
// than any wall takes are refused, at once, and nothing is written; the DXF
// of the same mark is.
TEST(ProgrammaMeridiana, AMarkTooLargeForSheetsIsRefusedAsPdf)
{
    QTemporaryDir cartella;
    const QStringList polo{"--latitudine", "86", "--longitudine", "11", "--altezza", "99", "--ora-legale"};
    const QString pdf = cartella.filePath(QStringLiteral("m.pdf"));
    const Esito e = Esegui(polo + QStringList{"--uscita", pdf});
    EXPECT_EQ(e.stato, 1);
    EXPECT_NE(e.errore.find("fogli A4, più di 400"), std::string::npos) << e.errore;
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_EQ(Esegui(polo + QStringList{"--uscita", cartella.filePath(QStringLiteral("m.dxf"))}).stato, 0);
}

// "Stampa in scala 1:1..." prints the same A4 pages as the PDF; here on a
// printer that prints to a PDF file.
TEST(ProgrammaMeridiana, PrintingGivesTheSamePages)
{
    QTemporaryDir cartella;
    MeridianaMedia::Luogo firenze;
    firenze.latitudine = 43.7696;
    firenze.longitudine = 11.2558;
    firenze.altezza = 300;
    const FiguraMeridiana figura = FiguraMeridiana::Calcola(firenze, 2026, false, {12 * 60});
    QPrinter stampante(QPrinter::HighResolution);
    stampante.setOutputFormat(QPrinter::PdfFormat);
    stampante.setOutputFileName(cartella.filePath(QStringLiteral("stampa.pdf")));
    PagineMeridiana::Stampa(figura, DisegnoMeridiana::Intestazione(figura), stampante);
    const QString testo = InfoPdf(cartella, cartella.filePath(QStringLiteral("stampa.pdf")));
    EXPECT_TRUE(testo.contains(QStringLiteral("(A4)"))) << testo.toStdString();
    const int pagine = 1 + PagineMeridiana::Colonne(figura) * PagineMeridiana::Righe(figura);
    EXPECT_GT(pagine, 2);
    EXPECT_TRUE(testo.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(pagine))))
        << testo.toStdString();
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication applicazione(argc, argv);
    Caratteri::Installa();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
