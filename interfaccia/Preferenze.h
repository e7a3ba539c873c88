// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "interfaccia/ArchivioUtente.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

// Every setting the program keeps between sessions, in its per-user store
// ("EquazioneTempo.ini"): each is one Voce, whose section and key are named
// here and nowhere else. Windows and dialogs read and write their settings
// through this class; none opens the store itself.
//
// The sections and keys are those of the files users have today: a key
// renamed here would lose what they stored.
class Preferenze
{
public:
    enum class Voce {
        // The main window's outer bounds ("Orvana"), decimal integers.
        FinestraSinistra,
        FinestraAlto,
        FinestraAltezza,
        FinestraLarghezza,
        // The years of the years view ("Vista"): "1246, 2026".
        AnniConfronto,
        // The folder saved into last ("Esporta").
        CartellaSalvataggio,
        // The sundial's correction ("Meridiana"): texts as typed, flags 0 or 1.
        CorrezioneLongitudine,
        CorrezioneMeridiano,
        CorrezioneOraLegale,
        CorrezioneLocalita,
        CorrezioneAnnoMedio,
        // The mean-time noon mark ("MeridianaMedia").
        MeridianaLatitudine,
        MeridianaLongitudine,
        MeridianaMeridiano,
        MeridianaAltezza,
        MeridianaDeclinazione,
        MeridianaOre,
        MeridianaParete,
        MeridianaAnnoMedio,
        MeridianaOraLegale,
        // The place both sundial dialogs share ("Luogo"): texts as typed;
        // the zone's IANA name, empty for a meridian; flags 0 or 1.
        LuogoNome,
        LuogoLatitudine,
        LuogoLongitudine,
        LuogoFuso,
        LuogoMeridiano,
        LuogoOraLegale,
        LuogoAnnoMedio,
    };

    // The place both sundial dialogs show and edit, as typed.
    struct Luogo
    {
        QString nome;
        QString latitudine;
        QString longitudine;
        QString fuso; // an IANA name; empty: the meridian, with or without the European rule
        QString meridiano;
        bool oraLegale = false;
        bool annoMedio = false; // the leap cycle's mean year, in both dialogs
    };
    // The place kept. A store from before the place was shared gives the
    // noon mark's values, then the correction's, and the meridian they
    // used; a store with none starts at the system's time zone, or at
    // Europe/Rome where the system's is none of a place (UTC).
    Luogo LuogoScelto();
    void RicordaLuogo(const Luogo& luogo);

    // Opens the store, creating it when missing. Every failure of the store,
    // here and in the calls below, is an ErroreArchivio.
    Preferenze();

    // The stored text, or the default when there is none.
    QString Testo(Voce voce, const QString& predefinito = QString());
    // The stored whole number, or the default when there is none or it is no number.
    int Intero(Voce voce, int predefinito);
    // A flag: stored as 1 or 0, absent is false.
    bool Scelta(Voce voce);
    // Each write reaches the file at once.
    void Scrivi(Voce voce, const QString& testo);
    void Scrivi(Voce voce, int valore);
    void ScriviScelta(Voce voce, bool scelta);

    // The format used last among the same formats offered (their extensions,
    // in order): an index into them, or 0.
    int FormatoScelto(const QStringList& estensioni);
    void RicordaFormato(const QStringList& estensioni, int formato);

    // Where a failing store must not stop the work: the stored text, or the
    // default when there is none or the store cannot be read; and the text
    // kept when the store can be written (for this session only otherwise).
    static QString Salvato(Voce voce, const QString& predefinito = QString());
    static void Ricorda(Voce voce, const QString& testo);

    // Where the store is.
    QString Percorso() const { return archivio.Percorso(); }

private:
    // The stored text, or nothing when the key is absent.
    std::optional<QString> Se(Voce voce);

    ArchivioUtente archivio;
};
