// The whole game in memory: every global value and fixed-capacity array of a
// running game under the names the game uses. Screens, the clock and the
// savegame read and write it directly; nothing is allocated during play.
//
// Counters come in two kinds and each keeps its kind everywhere:
//  - a last index (live entries 0..n, -1 = none): FilialenAnzahl, LagerAnzahl,
//    HausAnzahl, DepotAnzahl, AktienAnzahl, AngestelltenAnzahl, BewerberAnzahl,
//    AltMoebelAnzahl;
//  - a count (live entries 0..n-1): GerichtAnzahl (-1 = menu never edited,
//    treated like 0), StuhlAnzahl, TischAnzahl, RezepteAnzahl.
#pragma once

#include "gastrolux/model/ansicht.h"
#include "gastrolux/model/dynamicvalue.h"
#include "gastrolux/model/verlauf.h"

#include <QDate>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

namespace gastrolux {

inline constexpr int kMaxFilialen = 100;
inline constexpr int kMaxHaeuser = 1000;
inline constexpr int kMaxLager = 100;
inline constexpr int kMaxAktien = 100;
inline constexpr int kMaxDepot = 100;
inline constexpr int kMaxRezepte = 100;
inline constexpr int kMaxWerbearten = 100;
inline constexpr int kMaxBewerber = 200;
inline constexpr int kMaxGerichte = 100;
inline constexpr int kMaxAngestellte = 200;
inline constexpr int kMaxStuehle = 100;
inline constexpr int kMaxTische = 100;
inline constexpr int kMaxKatalogArtikel = 100;
inline constexpr int kMaxAltMoebel = 1000;
inline constexpr int kKursTage = 1000;
inline constexpr int kQualitaetsStufen = 3;

/// A recipe of the catalogue or a dish on a branch's menu.
struct Gericht {
    QString Name;        ///< dish name
    double Einkauf = 0;  ///< purchase cost per portion in $
    double Verkauf = 0;  ///< sale price in $ (0 in the catalogue)
    QString Trend;       ///< "In", "Out" or empty (catalogue entries only)
};

/// An applicant of the labour market or an employee of a branch.
struct Angestellter {
    bool Vergeben = false;         ///< applicant already hired ("True"/"False" in a savegame)
    int32_t Gehalt = 0;            ///< salary in $ per month
    QString Beruf;                 ///< "Koch", "Service" or "Aushilfe"
    int16_t Kochen = 0;            ///< cooking skill 5..99
    int16_t Servieren = 0;         ///< serving skill 5..99
    int16_t Zuverlaessigkeit = 0;  ///< reliability 5..99
    int16_t Intelligenz = 0;       ///< intelligence 5..99
    int16_t Zufriedenheit = 0;     ///< contentment, 50 for every employee
    int16_t Motivation = 0;        ///< motivation, 50 for every employee
    int16_t Alter = 0;             ///< age in years
    QString Name;                  ///< first name and surname
};

/// A chair in a branch.
struct Stuhl {
    QString Name;           ///< the shop entry as listed, e.g. "Lederstuhl (180$)"
    int16_t Qualitaet = 0;  ///< tier 1..3
    int16_t Zustand = 0;    ///< condition in percent, 100 when new; may fall below 0
};

/// A table in a branch.
struct Tisch {
    QString Name;           ///< the shop entry as listed
    int16_t Qualitaet = 0;  ///< tier 1..3
    int16_t Zustand = 0;    ///< condition in percent
    int16_t Plaetze = 0;    ///< chairs it seats: 2 or 4
};

/// One restaurant branch.
struct Filiale {
    int16_t Kunden = 0;                          ///< customers per month (base for the guests)
    int16_t GerichtAnzahl = 0;                   ///< count of dishes; -1 = menu never edited
    std::array<Gericht, kMaxGerichte> Gerichte;  ///< the menu
    std::array<Angestellter, kMaxAngestellte> Angestellte;  ///< staff, packed in order of hiring
    std::array<Stuhl, kMaxStuehle> Stuehle;                 ///< chairs 0..StuhlAnzahl-1
    std::array<Tisch, kMaxTische> Tische;                   ///< tables 0..TischAnzahl-1
    int16_t StuhlAnzahl = 0;                                ///< count of chairs
    int16_t TischAnzahl = 0;                                ///< count of tables
    int16_t AngestelltenAnzahl = 0;                         ///< last index of staff; -1 = none
    int16_t Reserve2 = 0;                                   ///< unused, kept for the savegame
    QString Name;                                           ///< restaurant name
    int16_t HausNr = 0;                                     ///< index in Haeuser of its house
    int16_t GaesteMonat = 0;  ///< guests of the last month (not saved)
    int16_t Umsatz = 0;       ///< revenue of the last month in $ (not saved)

    /// Number of dishes, treating a never-edited menu (-1) as empty.
    int gerichte() const { return GerichtAnzahl > 0 ? GerichtAnzahl : 0; }
    /// Number of employees.
    int angestellte() const { return AngestelltenAnzahl + 1; }
};

/// A building of the city, possibly on offer.
struct Haus {
    int16_t Typ = 0;        ///< picture number 0..9; kind 2 is never offered
    int16_t X = 0;          ///< map x of the picture's top-left corner
    int16_t Y = 0;          ///< map y of the picture's top-left corner
    int16_t Angebot = 0;    ///< 0 = offered small, 1 = offered large, 1000 = not offered
    int32_t Miete = 0;      ///< rent in $ per month; 0 once bought
    int32_t Kaufpreis = 0;  ///< purchase price in $
    int16_t Kunden = 0;     ///< potential customers of the location
};

inline constexpr int16_t kNichtAngeboten = 1000;

/// A warehouse.
struct Lager {
    int16_t HausNr = 0;     ///< index of its house
    QString Name;           ///< warehouse name
    int16_t FilialeNr = 0;  ///< branch it supplies, -1 = none (set to -1 by a new game)
};

/// A listed company with its whole price history.
struct Aktie {
    QString Name;                          ///< company name
    int16_t Trend = 0;                     ///< direction while the history is generated (0 or 1)
    std::array<double, kKursTage> Kurs{};  ///< price history in $; today's price is Kurs[KursTag]
    int16_t Schwankung = 0;                ///< 9 for every company; read by no rule
};

/// A lot of shares owned.
struct Aktienposten {
    int32_t Anzahl = 0;   ///< number of shares
    int16_t AktieNr = 0;  ///< index in Aktien
    double Kaufkurs = 0;  ///< price per share paid
};

/// The furniture offer of one quality tier (one for chairs, one for tables).
struct MoebelKatalog {
    int16_t Anzahl = 0;                                   ///< last item index (3: four items)
    std::array<int16_t, kMaxKatalogArtikel> Plaetze{};    ///< seats of a table item (0 for chairs)
    std::array<QString, kMaxKatalogArtikel> Bezeichnung;  ///< item names
    std::array<QString, kMaxKatalogArtikel> Preis;        ///< price in whole $ as text, e.g. "50"
};

/// A kind of advertising.
struct Werbeart {
    QString Name;        ///< name of the campaign kind
    int32_t Kosten = 0;  ///< price in $
};

/// A legacy furniture entry: four values no rule writes; kept for the savegame layout.
struct AltMoebel {
    int16_t Wert1 = 0;
    int16_t Wert2 = 0;
    int16_t Wert3 = 0;
    int16_t Wert4 = 0;
};

/// A member that is never copied with the state: a scratch copy of the game must
/// not talk to the screens.
template <typename F>
struct NotCopied {
    F fn;
    NotCopied() = default;
    NotCopied(const NotCopied&) {}
    NotCopied& operator=(const NotCopied&) { return *this; }
};

class GameState {
public:
    // --- money -------------------------------------------------------------
    // The money always equals its displayed text (general number format, at
    // most 15 significant digits). Every change goes through setGeld().

    double geld() const { return geld_; }
    const QString& geldText() const { return geldText_; }
    /// Sets the money: rounds to what its text shows and notifies the label.
    void setGeld(double wert);
    /// Takes a label text as it stands (loading); false if it is not a number.
    bool setGeldText(const QString& text);
    /// Called with the new text after every change of the money.
    void setGeldListener(std::function<void(const QString&)> listener) {
        geldListener_.fn = std::move(listener);
    }

    // --- global values -----------------------------------------------------
    QDate Datum;                 ///< the game date
    int16_t FilialenAnzahl = 0;  ///< last index of the branches; -1 = none
    int16_t AktFiliale = 0;      ///< current branch
    int16_t HausAnzahl = 0;      ///< last index of the city's houses
    int16_t LagerAnzahl = 0;     ///< last index of the warehouses; -1 = none
    int16_t AktienAnzahl = 0;    ///< last index of the listed companies
    int16_t DepotAnzahl = 0;     ///< last index of the share lots owned; -1 = none
    int32_t KursTag = 0;         ///< index of today's price in every history
    double KreditSumme = 0;      ///< total of all loans ever taken, $
    double KreditVerlust = 0;    ///< total interest paid on loans, $
    double FestgeldSumme = 0;    ///< total of all fixed deposits made, $
    double Reserve = 0;          ///< unused, kept for the savegame
    DynamicValue AnBankGezahlt;  ///< interest paid on the running loan so far, $
    DynamicValue KreditZins;     ///< monthly loan rate in percent (text such as "7,8"); 0 = none
    int32_t FestgeldWert = 0;    ///< current value of the running deposit, $
    int16_t FestgeldMonate = 0;  ///< months left of the running deposit; 0 = none
    int32_t FestgeldZins = 0;    ///< deposit interest in whole percent per month
    int32_t WerbeVersuche = 0;   ///< campaigns run so far
    int32_t WerbeAusgaben = 0;   ///< money spent on advertising so far, $
    std::array<int16_t, kMaxFilialen> ZufPersonal{};     ///< satisfaction with the staff per branch
    std::array<int16_t, kMaxFilialen> ZufEinrichtung{};  ///< satisfaction with the furnishing
    std::array<double, kMaxFilialen>
        ZufPreise{};                ///< markup (settlement) or price score (overview)
    DynamicValue Sterne;            ///< tier chosen in the furnishing shop 0..2; unset until chosen
    int16_t AltMoebelAnzahl = 0;    ///< last index of the legacy list
    DynamicValue AltMoebelAktuell;  ///< legacy, never set by a rule
    DynamicValue AltMoebelFlag;     ///< legacy, never set by a rule
    int16_t BewerberAnzahl = 0;     ///< last index of the applicant pool
    int16_t RezepteAnzahl = 0;      ///< count of catalogue recipes
    gastrolux::Ansicht Ansicht = gastrolux::Ansicht::Stadt;  ///< current view
    int16_t GrenzeXMin = 0;                                  ///< city map limits in map pixels
    int16_t GrenzeXMax = 0;
    int16_t GrenzeYMin = 0;
    int16_t GrenzeYMax = 0;
    int16_t ScrollOben = 0;         ///< vertical scroll offset of the city view
    int16_t ScrollLinks = 0;        ///< horizontal scroll offset of the city view
    int16_t KartenDaten = 0;        ///< number of building pictures
    uint32_t HoverFarbe = 0;        ///< normal text colour (0xAARRGGBB) of the house panel's labels
    double FortschrittEinheit = 0;  ///< pixels per step of the title screen's progress bar

    // The two counters on dynamic savegame lines keep those lines as read.
    DynamicCount FilialenAnzahlZeile;   ///< the line of FilialenAnzahl
    DynamicCount AltMoebelAnzahlZeile;  ///< the line of AltMoebelAnzahl

    // --- arrays --------------------------------------------------------------
    std::array<Filiale, kMaxFilialen> Filialen;
    std::array<Haus, kMaxHaeuser> Haeuser;
    std::array<Lager, kMaxLager> Lagerhaeuser;
    std::array<Aktie, kMaxAktien> Aktien;
    std::array<Aktienposten, kMaxDepot> Depot;
    std::array<Gericht, kMaxRezepte> Rezepte;
    std::array<Werbeart, kMaxWerbearten> Werbearten;
    std::array<Angestellter, kMaxBewerber> Bewerber;
    std::array<MoebelKatalog, kQualitaetsStufen> StuhlKatalog;
    std::array<MoebelKatalog, kQualitaetsStufen> TischKatalog;
    std::array<AltMoebel, kMaxAltMoebel> AltMoebelListe;

    /// The chain's months so far; kept in a file of its own beside the savegame.
    Verlauf verlauf;

    /// The branch the branch screens show.
    Filiale& aktFiliale() { return Filialen[AktFiliale]; }
    const Filiale& aktFiliale() const { return Filialen[AktFiliale]; }

    /// The furnishing tier, counting an unset or non-numeric value as tier 0.
    int sterneStufe() const;

private:
    double geld_ = 0;
    QString geldText_ = QStringLiteral("0");
    NotCopied<std::function<void(const QString&)>> geldListener_;
};

/// A fresh game state on the heap, with every value at its program-start value
/// (numbers 0, texts empty, unset values unset).
std::unique_ptr<GameState> makeGameState();

}  // namespace gastrolux
