// SPDX-License-Identifier: GPL-3.0-or-later
#include "interfaccia/Preferenze.h"

#include "base/Testi.h"

#include <QTimeZone>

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
constexpr std::array<Chiave, 27> kChiavi = {{
    {V::FinestraSinistra, "Orvana", "Left"},
    {V::FinestraAlto, "Orvana", "Top"},
    {V::FinestraAltezza, "Orvana", "Height"},
    {V::FinestraLarghezza, "Orvana", "Width"},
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
    {V::LuogoNome, "Luogo", "Nome"},
    {V::LuogoLatitudine, "Luogo", "Latitudine"},
    {V::LuogoLongitudine, "Luogo", "Longitudine"},
    {V::LuogoFuso, "Luogo", "Fuso"},
    {V::LuogoMeridiano, "Luogo", "Meridiano"},
    {V::LuogoOraLegale, "Luogo", "OraLegale"},
    {V::LuogoAnnoMedio, "Luogo", "AnnoMedio"},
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
static_assert(static_cast<std::size_t>(V::LuogoAnnoMedio) + 1 == kChiavi.size(), "a key for every Voce");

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

// Never typed: marks a key that is absent.
const QString kAssente = QStringLiteral("\x01");

// The system's time zone where it names a place; Europe/Rome otherwise.
QString FusoIniziale()
{
    const QString sistema = QString::fromUtf8(QTimeZone::systemTimeZoneId());
    const bool luogo = sistema.contains(QLatin1Char('/')) && !sistema.startsWith(QLatin1String("Etc/")) &&
                       QTimeZone::isTimeZoneIdAvailable(sistema.toUtf8());
    return luogo ? sistema : QStringLiteral("Europe/Rome");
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

std::optional<QString> Preferenze::Se(Voce voce)
{
    const QString testo = Testo(voce, kAssente);
    if (testo == kAssente)
        return std::nullopt;
    return testo;
}

Preferenze::Luogo Preferenze::LuogoScelto()
{
    // The first of the keys that is stored.
    const auto primo = [this](std::initializer_list<Voce> voci) -> std::optional<QString> {
        for (const Voce voce : voci)
            if (auto testo = Se(voce))
                return testo;
        return std::nullopt;
    };
    Luogo luogo;
    // A name edited by hand in the file may carry characters no heading shows: dropped.
    luogo.nome = Testi::SoloStampabili(primo({V::LuogoNome, V::CorrezioneLocalita}).value_or(QString()));
    luogo.latitudine = primo({V::LuogoLatitudine, V::MeridianaLatitudine}).value_or(QString());
    luogo.longitudine =
        primo({V::LuogoLongitudine, V::MeridianaLongitudine, V::CorrezioneLongitudine}).value_or(QString());
    const auto meridiano = primo({V::LuogoMeridiano, V::MeridianaMeridiano, V::CorrezioneMeridiano});
    luogo.meridiano = meridiano.value_or(QStringLiteral("15"));
    luogo.oraLegale =
        primo({V::LuogoOraLegale, V::MeridianaOraLegale, V::CorrezioneOraLegale}).value_or(QString()).toInt() != 0;
    luogo.annoMedio =
        primo({V::LuogoAnnoMedio, V::MeridianaAnnoMedio, V::CorrezioneAnnoMedio}).value_or(QString()).toInt() != 0;
    // A meridian chosen before zones were offered stays the choice.
    luogo.fuso = primo({V::LuogoFuso}).value_or(meridiano ? QString() : FusoIniziale());
    return luogo;
}

void Preferenze::RicordaLuogo(const Luogo& luogo)
{
    Scrivi(V::LuogoNome, luogo.nome);
    Scrivi(V::LuogoLatitudine, luogo.latitudine);
    Scrivi(V::LuogoLongitudine, luogo.longitudine);
    Scrivi(V::LuogoFuso, luogo.fuso);
    Scrivi(V::LuogoMeridiano, luogo.meridiano);
    ScriviScelta(V::LuogoOraLegale, luogo.oraLegale);
    ScriviScelta(V::LuogoAnnoMedio, luogo.annoMedio);
}
