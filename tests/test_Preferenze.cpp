// SPDX-License-Identifier: GPL-3.0-or-later
#include "interfaccia/Preferenze.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A configuration folder of the test's own, with the store written as given.
class PreferenzeProva : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(cartella.isValid());
        qputenv("XDG_CONFIG_HOME", cartella.path().toLocal8Bit());
    }

    void Scrivi(const char* contenuto)
    {
        QFile file(cartella.filePath(QStringLiteral("EquazioneTempo.ini")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contenuto);
    }

    QTemporaryDir cartella;
};

using Voce = Preferenze::Voce;

// A store written by the versions before this class, every section and key as
// users have them on disk, reads back value for value.
TEST_F(PreferenzeProva, StoredFilesReadAsTheyAre)
{
    Scrivi("[Orvana]\nLeft=10\nTop=20\nHeight=413\nWidth=767\n"
           "[Intervallo]\nInizio=2003-01-01\nFine=2003-12-31\n"
           "[Vista]\nAnni=\"1246, 2026\"\n"
           "[Esporta]\nCartella=/tmp\nFormato-png-svg-pdf=2\n"
           "[Meridiana]\nLongitudine=\"11,2558\"\nMeridiano=15\nOraLegale=1\nLocalita=Firenze\nAnnoMedio=0\n"
           "[MeridianaMedia]\nLatitudine=\"43,7696\"\nLongitudine=11.2558\nMeridiano=15\nAltezza=1500\n"
           "Declinazione=-20\nOre=\"11:00,12:00\"\nParete=1\nAnnoMedio=1\nOraLegale=0\n");
    Preferenze p;
    EXPECT_EQ(p.Intero(Voce::FinestraSinistra, -1), 10);
    EXPECT_EQ(p.Intero(Voce::FinestraAlto, -1), 20);
    EXPECT_EQ(p.Intero(Voce::FinestraAltezza, -1), 413);
    EXPECT_EQ(p.Intero(Voce::FinestraLarghezza, -1), 767);
    EXPECT_EQ(p.Testo(Voce::AnniConfronto), QStringLiteral("1246, 2026"));
    EXPECT_EQ(p.Testo(Voce::CartellaSalvataggio), QStringLiteral("/tmp"));
    EXPECT_EQ(p.FormatoScelto({"png", "svg", "pdf"}), 2);
    EXPECT_EQ(p.FormatoScelto({"csv"}), 0);
    EXPECT_EQ(p.Testo(Voce::CorrezioneLongitudine), QStringLiteral("11,2558"));
    EXPECT_EQ(p.Testo(Voce::CorrezioneMeridiano), QStringLiteral("15"));
    EXPECT_TRUE(p.Scelta(Voce::CorrezioneOraLegale));
    EXPECT_EQ(p.Testo(Voce::CorrezioneLocalita), QStringLiteral("Firenze"));
    EXPECT_FALSE(p.Scelta(Voce::CorrezioneAnnoMedio));
    EXPECT_EQ(p.Testo(Voce::MeridianaLatitudine), QStringLiteral("43,7696"));
    EXPECT_EQ(p.Testo(Voce::MeridianaLongitudine), QStringLiteral("11.2558"));
    EXPECT_EQ(p.Testo(Voce::MeridianaMeridiano), QStringLiteral("15"));
    EXPECT_EQ(p.Testo(Voce::MeridianaAltezza), QStringLiteral("1500"));
    EXPECT_EQ(p.Testo(Voce::MeridianaDeclinazione), QStringLiteral("-20"));
    EXPECT_EQ(p.Testo(Voce::MeridianaOre), QStringLiteral("11:00,12:00"));
    EXPECT_TRUE(p.Scelta(Voce::MeridianaParete));
    EXPECT_TRUE(p.Scelta(Voce::MeridianaAnnoMedio));
    EXPECT_FALSE(p.Scelta(Voce::MeridianaOraLegale));
}

// What is written lands under the same sections and keys, as another
// program reading the ini file sees it.
TEST_F(PreferenzeProva, WritesUnderTheSameKeys)
{
    {
        Preferenze p;
        p.Scrivi(Voce::FinestraLarghezza, 900);
        p.Scrivi(Voce::AnniConfronto, QStringLiteral("2000"));
        p.ScriviScelta(Voce::MeridianaParete, true);
        p.RicordaFormato({"png", "svg", "pdf"}, 1);
    }
    QSettings ini(cartella.filePath(QStringLiteral("EquazioneTempo.ini")), QSettings::IniFormat);
    EXPECT_EQ(ini.value("Orvana/Width").toString(), QStringLiteral("900"));
    EXPECT_EQ(ini.value("Vista/Anni").toString(), QStringLiteral("2000"));
    EXPECT_EQ(ini.value("MeridianaMedia/Parete").toString(), QStringLiteral("1"));
    EXPECT_EQ(ini.value("Esporta/Formato-png-svg-pdf").toString(), QStringLiteral("1"));
}

// The place both sundial dialogs share: from a store written before it was
// shared, the noon mark's values first, then the correction's, with the
// meridian they used; from an empty store, the system's zone where it names a
// place, Europe/Rome otherwise; once kept, its own section, read back.
TEST_F(PreferenzeProva, ThePlaceSharedByTheSundialDialogs)
{
    const struct
    {
        const char* nome;
        const char* contenuto;
        const char* tz;
        Preferenze::Luogo atteso;
    } casi[] = {
        {"both dialogs used before",
         "[Meridiana]\nLongitudine=12.4964\nMeridiano=15\nOraLegale=1\nLocalita=Roma\nAnnoMedio=1\n"
         "[MeridianaMedia]\nLatitudine=\"43,7696\"\nLongitudine=11.2558\nMeridiano=14\nOraLegale=0\n",
         "UTC",
         {"Roma", "43,7696", "11.2558", "", "14", false, true}},
        {"the correction only",
         "[Meridiana]\nLongitudine=-3.7\nMeridiano=0\nOraLegale=1\n",
         "UTC",
         {"", "", "-3.7", "", "0", true, false}},
        {"nothing stored, no place in the system", "", "UTC", {"", "", "", "Europe/Rome", "15", false, false}},
        {"nothing stored, a system in New York",
         "",
         "America/New_York",
         {"", "", "", "America/New_York", "15", false, false}},
        {"the shared place",
         "[Luogo]\nNome=Sydney\nLatitudine=-33.87\nLongitudine=151.21\nFuso=Australia/Sydney\nMeridiano=150\n"
         "OraLegale=0\nAnnoMedio=1\n[Meridiana]\nLongitudine=12\n",
         "UTC",
         {"Sydney", "-33.87", "151.21", "Australia/Sydney", "150", false, true}},
    };
    const QByteArray tz = qgetenv("TZ");
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        qputenv("TZ", c.tz);
        Scrivi(c.contenuto);
        const Preferenze::Luogo luogo = Preferenze().LuogoScelto();
        EXPECT_EQ(luogo.nome, c.atteso.nome);
        EXPECT_EQ(luogo.latitudine, c.atteso.latitudine);
        EXPECT_EQ(luogo.longitudine, c.atteso.longitudine);
        EXPECT_EQ(luogo.fuso, c.atteso.fuso);
        EXPECT_EQ(luogo.meridiano, c.atteso.meridiano);
        EXPECT_EQ(luogo.oraLegale, c.atteso.oraLegale);
        EXPECT_EQ(luogo.annoMedio, c.atteso.annoMedio);
    }
    tz.isNull() ? qunsetenv("TZ") : qputenv("TZ", tz);

    // A name with characters no heading shows (a file edited by hand): dropped on reading.
    Scrivi("");
    {
        QSettings scritto(cartella.filePath(QStringLiteral("EquazioneTempo.ini")), QSettings::IniFormat);
        scritto.setValue(QStringLiteral("Luogo/Nome"), QString::fromUtf16(u"San\u0001 Don\u00e0\u001b\uFFFF\u2028"));
    }
    EXPECT_EQ(Preferenze().LuogoScelto().nome, QString::fromUtf16(u"San Don\u00e0"));

    Scrivi("");
    Preferenze().RicordaLuogo({"Bologna", "44.4949", "11,3426", "Europe/Rome", "15", true, true});
    QSettings ini(cartella.filePath(QStringLiteral("EquazioneTempo.ini")), QSettings::IniFormat);
    EXPECT_EQ(ini.value("Luogo/Nome").toString(), QStringLiteral("Bologna"));
    EXPECT_EQ(ini.value("Luogo/Longitudine").toString(), QStringLiteral("11,3426"));
    EXPECT_EQ(ini.value("Luogo/Fuso").toString(), QStringLiteral("Europe/Rome"));
    EXPECT_EQ(ini.value("Luogo/OraLegale").toString(), QStringLiteral("1"));
    EXPECT_EQ(ini.value("Luogo/AnnoMedio").toString(), QStringLiteral("1"));
    EXPECT_EQ(Preferenze().LuogoScelto().latitudine, QStringLiteral("44.4949"));
}

// A stored number that is none, or a missing key, gives the default.
TEST_F(PreferenzeProva, WhatIsNoValueGivesTheDefault)
{
    Scrivi("[Orvana]\nLeft=abc\n");
    EXPECT_EQ(Preferenze().Intero(Voce::FinestraSinistra, -1), -1);
    EXPECT_EQ(Preferenze::Salvato(Voce::MeridianaOre, QStringLiteral("12:00")), QStringLiteral("12:00"));
}

} // namespace
