// SPDX-License-Identifier: GPL-3.0-or-later
#include "meridiana/DisegnoMeridiana.h"

#include "base/Numeri.h"

#include <algorithm>
#include <cstdio>

namespace {

using Punto = FiguraMeridiana::Punto;

std::string Cifre(int valore, int quante)
{
    char testo[16];
    std::snprintf(testo, sizeof testo, "%0*d", quante, valore);
    return testo;
}

std::string DueCifre(int valore)
{
    return Cifre(valore, 2);
}

// The curves' colours in AutoCAD's colour index, nearest to FiguraMeridiana::ColoreCurva.
const int kColoriDxf[] = {1, 5, 3, 6, 30, 4};

// "#d00000"
std::string ColoreSvg(unsigned rgb)
{
    char testo[8];
    std::snprintf(testo, sizeof testo, "#%06x", rgb);
    return testo;
}

double Lato(const FiguraMeridiana& figura)
{
    return std::max(figura.Larghezza(), figura.Altezza());
}

} // namespace

std::string DisegnoMeridiana::Ora(int minutiOrologio)
{
    return DueCifre(minutiOrologio / 60) + ":" + DueCifre(minutiOrologio % 60);
}

std::string DisegnoMeridiana::Csv(const FiguraMeridiana& figura)
{
    std::string testo = "data,ora,x_mm,y_mm,declinazione_gradi,equazione_minuti\n";
    for (const auto& curva : figura.curve) {
        const std::string ora = Ora(curva.minutiOrologio);
        for (const auto& g : curva.giorni) {
            if (!g.punto)
                continue;
            if (!figura.annoMedio)
                testo += Cifre(figura.anno, 4) + "-";
            testo += DueCifre(g.mese) + "-" + DueCifre(g.giorno) + "," + ora + "," + Numeri::Breve(g.punto->x) + "," +
                     Numeri::Breve(g.punto->y) + "," + Numeri::Breve(g.sole.declinazione) + "," +
                     Numeri::Breve(g.sole.equazione) + "\n";
        }
    }
    return testo;
}

std::string DisegnoMeridiana::Svg(const FiguraMeridiana& figura)
{
    // SVG's y grows downwards: every y is written negated.
    const double lato = Lato(figura);
    const double tratto = lato / 400;
    const auto p = [](Punto q) { return Numeri::Breve(q.x) + "," + Numeri::Breve(-q.y); };
    std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    s += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Numeri::Breve(figura.Larghezza()) + "mm\" height=\"" +
         Numeri::Breve(figura.Altezza()) + "mm\" viewBox=\"" + Numeri::Breve(figura.minimo.x) + " " +
         Numeri::Breve(-figura.massimo.y) + " " + Numeri::Breve(figura.Larghezza()) + " " +
         Numeri::Breve(figura.Altezza()) + "\">\n";
    s += "<title>" + tr("Meridiana a tempo medio").toHtmlEscaped().toStdString() + "</title>\n";
    s += "<line id=\"meridiana\" x1=\"" + Numeri::Breve(figura.meridianaDa.x) + "\" y1=\"" +
         Numeri::Breve(-figura.meridianaDa.y) + "\" x2=\"" + Numeri::Breve(figura.meridianaA.x) + "\" y2=\"" +
         Numeri::Breve(-figura.meridianaA.y) + "\" stroke=\"black\" stroke-width=\"" + Numeri::Breve(tratto) +
         "\" stroke-dasharray=\"" + Numeri::Breve(4 * tratto) + " " + Numeri::Breve(2 * tratto) + "\"/>\n";
    for (std::size_t c = 0; c < figura.curve.size(); ++c) {
        const auto& curva = figura.curve[c];
        const std::string colore = ColoreSvg(FiguraMeridiana::ColoreCurva(c));
        s += "<g id=\"ore-" + Ora(curva.minutiOrologio) + "\" stroke=\"" + colore + "\" fill=\"none\" stroke-width=\"" +
             Numeri::Breve(2 * tratto) + "\">\n";
        for (const auto& pezzo : curva.tratti) {
            s += "<polyline points=\"";
            for (std::size_t i = 0; i < pezzo.size(); ++i)
                s += (i ? " " : "") + p(pezzo[i]);
            s += "\"/>\n";
        }
        for (const auto& segno : curva.segni)
            s += "<line x1=\"" + Numeri::Breve(segno.da.x) + "\" y1=\"" + Numeri::Breve(-segno.da.y) + "\" x2=\"" +
                 Numeri::Breve(segno.a.x) + "\" y2=\"" + Numeri::Breve(-segno.a.y) + "\" stroke-width=\"" +
                 Numeri::Breve(tratto) + "\"/>\n";
        for (const auto& stagione : curva.stagioni)
            s += "<circle cx=\"" + Numeri::Breve(stagione.centro.x) + "\" cy=\"" + Numeri::Breve(-stagione.centro.y) +
                 "\" r=\"" + Numeri::Breve(lato / 120) + "\" stroke-width=\"" + Numeri::Breve(tratto) + "\"><title>" +
                 stagione.nome + "</title></circle>\n";
        s += "</g>\n";
        s += "<g fill=\"" + colore + "\" font-family=\"DejaVu Sans, sans-serif\" font-size=\"" +
             Numeri::Breve(lato / 45) + "\" text-anchor=\"middle\" dominant-baseline=\"middle\">\n";
        for (const auto& segno : curva.segni)
            if (!segno.etichetta.empty())
                s += "<text x=\"" + Numeri::Breve(segno.posizioneEtichetta.x) + "\" y=\"" +
                     Numeri::Breve(-segno.posizioneEtichetta.y) + "\">" + segno.etichetta + "</text>\n";
        s += "</g>\n";
    }
    s += "</svg>\n";
    return s;
}

std::string DisegnoMeridiana::Dxf(const FiguraMeridiana& figura)
{
    // AutoCAD R12 text, which every reader takes, with the drawing's units
    // (4: millimetres) in the header.
    std::string d;
    const auto g = [&](int codice, const std::string& valore) { d += std::to_string(codice) + "\n" + valore + "\n"; };
    const auto n = [&](int codice, double valore) { g(codice, Numeri::Breve(valore)); };
    const auto punto = [&](int base, Punto p) {
        n(base, p.x);
        n(base + 10, p.y);
        n(base + 20, 0.0);
    };
    const char* const strati[] = {"MERIDIANA", "CURVE", "DATE", "ETICHETTE", "STAGIONI"};
    g(0, "SECTION");
    g(2, "HEADER");
    g(9, "$ACADVER");
    g(1, "AC1009");
    g(9, "$INSUNITS");
    g(70, "4");
    g(9, "$EXTMIN");
    punto(10, figura.minimo);
    g(9, "$EXTMAX");
    punto(10, figura.massimo);
    g(0, "ENDSEC");
    g(0, "SECTION");
    g(2, "TABLES");
    g(0, "TABLE");
    g(2, "LAYER");
    g(70, std::to_string(std::size(strati)));
    for (const char* strato : strati) {
        g(0, "LAYER");
        g(2, strato);
        g(70, "0");
        g(62, "7");
        g(6, "CONTINUOUS");
    }
    g(0, "ENDTAB");
    g(0, "ENDSEC");
    g(0, "SECTION");
    g(2, "ENTITIES");
    const auto linea = [&](const char* strato, Punto a, Punto b, int colore) {
        g(0, "LINE");
        g(8, strato);
        g(62, std::to_string(colore));
        punto(10, a);
        punto(11, b);
    };
    linea("MERIDIANA", figura.meridianaDa, figura.meridianaA, 7);
    const double lato = Lato(figura);
    for (std::size_t c = 0; c < figura.curve.size(); ++c) {
        const auto& curva = figura.curve[c];
        const int colore = kColoriDxf[c % 6];
        for (const auto& pezzo : curva.tratti) {
            g(0, "POLYLINE");
            g(8, "CURVE");
            g(62, std::to_string(colore));
            g(66, "1");
            punto(10, {0.0, 0.0});
            g(70, "0");
            for (const Punto& p : pezzo) {
                g(0, "VERTEX");
                g(8, "CURVE");
                punto(10, p);
            }
            g(0, "SEQEND");
            g(8, "CURVE");
        }
        for (const auto& segno : curva.segni) {
            linea("DATE", segno.da, segno.a, colore);
            if (segno.etichetta.empty())
                continue;
            g(0, "TEXT");
            g(8, "ETICHETTE");
            g(62, std::to_string(colore));
            punto(10, segno.posizioneEtichetta);
            n(40, lato / 45);
            g(1, segno.etichetta);
            g(72, "1");
            punto(11, segno.posizioneEtichetta);
        }
        for (const auto& stagione : curva.stagioni) {
            g(0, "CIRCLE");
            g(8, "STAGIONI");
            g(62, std::to_string(colore));
            punto(10, stagione.centro);
            n(40, lato / 120);
        }
    }
    g(0, "ENDSEC");
    g(0, "EOF");
    return d;
}

QString DisegnoMeridiana::Intestazione(const FiguraMeridiana& f)
{
    const auto& l = f.luogo;
    const QString superficie = l.parete ? DisegnoMeridiana::tr("parete di declinazione %1°").arg(*l.parete)
                                        : DisegnoMeridiana::tr("pavimento");
    QString ore;
    for (const auto& c : f.curve)
        ore += (ore.isEmpty() ? QString() : QStringLiteral(", ")) + QString::fromStdString(Ora(c.minutiOrologio));
    return tr("Meridiana a tempo medio: latitudine %1°, longitudine %2°, meridiano %3°, %4, gnomone %5 mm; "
              "%6 %7; ore %8%9")
        .arg(l.latitudine)
        .arg(l.longitudine)
        .arg(l.meridiano)
        .arg(superficie)
        .arg(l.altezza)
        .arg(f.annoMedio ? DisegnoMeridiana::tr("anno medio del ciclo bisestile di") : DisegnoMeridiana::tr("anno"))
        .arg(f.anno)
        .arg(ore, l.oraLegale ? DisegnoMeridiana::tr(" (ora legale)") : QString());
}
