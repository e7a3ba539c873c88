// SPDX-License-Identifier: GPL-3.0-or-later
#include "interfaccia/Preferenze.h"

#include <array>
#include <cstddef>

namespace {

struct Chiave
{
    Preferenze::Voce voce;
    const char* sezione;
    const char* chiave;
};

using V = Preferenze::Voce;
constexpr std::array<Chiave, 22> kChiavi = {{
    {V::FinestraSinistra, "Orvana", "Left"},
    {V::FinestraAlto, "Orvana", "Top"},
    {V::FinestraAltezza, "Orvana", "Height"},
    {V::FinestraLarghezza, "Orvana", "Width"},
    {V::IntervalloInizio, "Intervallo", "Inizio"},
    {V::IntervalloFine, "Intervallo", "Fine"},
    {V::AnniConfronto, "Vista", "Anni"},
    {V::CartellaSalvataggio, "Esporta", "Cartella"},
    {V::CorrezioneLongitudine, "Meridiana", "Longitudine"},
    {V::CorrezioneMeridiano, "Meridiana", "Meridiano"},
    {V::CorrezioneOraLegale, "Meridiana", "OraLegale"},
    {V::CorrezioneLocalita, "Meridiana", "Localita"},
    {V::CorrezioneAnnoMedio, "Meridiana", "AnnoMedio"},
    {V::MeridianaLatitudine, "MeridianaMedia", "Latitudine"},
    {V::MeridianaLongitudine, "MeridianaMedia", "Longitudine"},
    {V::MeridianaMeridiano, "MeridianaMedia", "Meridiano"},
    {V::MeridianaAltezza, "MeridianaMedia", "Altezza"},
    {V::MeridianaDeclinazione, "MeridianaMedia", "Declinazione"},
    {V::MeridianaOre, "MeridianaMedia", "Ore"},
    {V::MeridianaParete, "MeridianaMedia", "Parete"},
    {V::MeridianaAnnoMedio, "MeridianaMedia", "AnnoMedio"},
    {V::MeridianaOraLegale, "MeridianaMedia", "OraLegale"},
}};

// The table is in the enum's order, so a Voce is its own index.
constexpr bool InOrdine()
{
    for (std::size_t i = 0; i < kChiavi.size(); ++i)
        if (static_cast<std::size_t>(kChiavi[i].voce) != i)
            return false;
    return true;
}
static_assert(InOrdine(), "kChiavi follows the order of Preferenze::Voce");
static_assert(static_cast<std::size_t>(V::MeridianaOraLegale) + 1 == kChiavi.size(), "a key for every Voce");

const Chiave& Di(Preferenze::Voce voce)
{
    return kChiavi[static_cast<std::size_t>(voce)];
}

QString Sezione(Preferenze::Voce voce)
{
    return QString::fromLatin1(Di(voce).sezione);
}

QString NomeChiave(Preferenze::Voce voce)
{
    return QString::fromLatin1(Di(voce).chiave);
}

const QString kSezioneFormati = QStringLiteral("Esporta");

// The format used last, per set of formats offered: "Formato-png-svg-pdf" = 1.
QString ChiaveFormato(const QStringList& estensioni)
{
    QString chiave = QStringLiteral("Formato");
    for (const QString& estensione : estensioni)
        chiave += QLatin1Char('-') + estensione;
    return chiave;
}

} // namespace

Preferenze::Preferenze() : archivio(ArchivioUtente::kNome) {}

QString Preferenze::Testo(Voce voce, const QString& predefinito)
{
    return archivio.LeggiTesto(Sezione(voce), NomeChiave(voce), predefinito);
}

int Preferenze::Intero(Voce voce, int predefinito)
{
    return archivio.LeggiIntero(Sezione(voce), NomeChiave(voce), predefinito);
}

bool Preferenze::Scelta(Voce voce)
{
    return Intero(voce, 0) != 0;
}

void Preferenze::Scrivi(Voce voce, const QString& testo)
{
    archivio.ScriviTesto(Sezione(voce), NomeChiave(voce), testo);
}

void Preferenze::Scrivi(Voce voce, int valore)
{
    archivio.ScriviIntero(Sezione(voce), NomeChiave(voce), valore);
}

void Preferenze::ScriviScelta(Voce voce, bool scelta)
{
    Scrivi(voce, scelta ? 1 : 0);
}

int Preferenze::FormatoScelto(const QStringList& estensioni)
{
    bool numero = false;
    const int formato = archivio.LeggiTesto(kSezioneFormati, ChiaveFormato(estensioni), QString()).toInt(&numero);
    return numero && formato >= 0 && formato < estensioni.size() ? formato : 0;
}

void Preferenze::RicordaFormato(const QStringList& estensioni, int formato)
{
    archivio.ScriviTesto(kSezioneFormati, ChiaveFormato(estensioni), QString::number(formato));
}

QString Preferenze::Salvato(Voce voce, const QString& predefinito)
{
    try {
        return Preferenze().Testo(voce, predefinito);
    } catch (const ErroreArchivio&) {
        return predefinito;
    }
}

void Preferenze::Ricorda(Voce voce, const QString& testo)
{
    try {
        Preferenze().Scrivi(voce, testo);
    } catch (const ErroreArchivio&) {
    }
}

std::optional<std::pair<QDate, QDate>> Preferenze::Intervallo()
{
    try {
        Preferenze preferenze;
        const QDate inizio = QDate::fromString(preferenze.Testo(Voce::IntervalloInizio), Qt::ISODate);
        const QDate fine = QDate::fromString(preferenze.Testo(Voce::IntervalloFine), Qt::ISODate);
        if (!inizio.isValid() || !fine.isValid() || inizio > fine || inizio.year() < 1 || fine.year() > 9999)
            return std::nullopt;
        return std::make_pair(inizio, fine);
    } catch (const ErroreArchivio&) {
        return std::nullopt;
    }
}

void Preferenze::RicordaIntervallo(const QDate& inizio, const QDate& fine)
{
    try {
        Preferenze preferenze;
        preferenze.Scrivi(Voce::IntervalloInizio, inizio.toString(Qt::ISODate));
        preferenze.Scrivi(Voce::IntervalloFine, fine.toString(Qt::ISODate));
    } catch (const ErroreArchivio&) {
    }
}
