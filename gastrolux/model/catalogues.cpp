/*
 * Holds the fixed catalogues of companies, advertising, dishes and furniture, and copies them into
 * a game state. Each table function returns a reference to one constant table, and the schreibe
 * functions walk it by index, turning the UTF-8 literals into QStrings. Position links everything:
 * entry i of a table lands in slot i of the matching state array, so reordering rows changes what
 * an index means. The four writers touch separate parts of the state and can run in any order.
 */
#include "gastrolux/model/catalogues.h"

#include <QCoreApplication>

namespace gastrolux {

// The names below stay German in the state and the savegame; the names of
// dishes, furniture and advertising are marked for translation and translated
// where they are shown (texte/speisekarte.h, einrichtung.h, werbung.h). The
// companies' names are names and are shown as they stand.
const std::array<FirmaEintrag, kFirmen>& firmen() {
    // Built on the first call and kept until the program ends, so calling firmen() inside a loop
    // costs no rebuild. A row too many does not compile, but a row too few does and leaves a
    // default entry at the end; keep kFirmen and the rows in step.
    static const std::array<FirmaEintrag, kFirmen> table = {{
        {"Deimler-Chreisler AG", 69},
        {"X-Online", 80},
        {"Germanen Bank", 120},
        {"Micro$oft", 150},
        {"Manesman AG", 180},
        {"Mobilekom", 100},
        {"BMT", 120},
        {"Pro8", 60},
        {"China Telekom", 34},
        {"TechSoft", 69},
        {"Russia Comentia", 49},
        {"Highmedia AG", 95},
        {"Intime Software", 110},
        {"Gigaselect", 75},
        {"Bangkok Bank", 43},
        {"China World Entertainment", 32},
    }};
    return table;
}

const std::array<WerbeEintrag, kWerbearten>& werbearten() {
    // QT_TRANSLATE_NOOP only marks the text for extraction and yields the German literal
    // unchanged. That literal, together with the context "WerbeNamen", is the key a later
    // translation looks up, so rewording an entry here also needs the translation source updated.
    static const std::array<WerbeEintrag, kWerbearten> table = {{
        {QT_TRANSLATE_NOOP("WerbeNamen", "Handzettel"), 500},
        {QT_TRANSLATE_NOOP("WerbeNamen", "Essensgutscheine"), 1000},
        {QT_TRANSLATE_NOOP("WerbeNamen", "Plakatwerbung"), 2000},
        {QT_TRANSLATE_NOOP("WerbeNamen", "Zeitungsanzeige"), 3000},
        {QT_TRANSLATE_NOOP("WerbeNamen", "Kinowerbung"), 5000},
        {QT_TRANSLATE_NOOP("WerbeNamen", "Radiowerbung"), 8000},
        {QT_TRANSLATE_NOOP("WerbeNamen", "Fernsehwerbung"), 12000},
        {QT_TRANSLATE_NOOP("WerbeNamen", "Mega Werbekampagne"), 15000},
    }};
    return table;
}

const std::array<RezeptEintrag, kRezepte>& rezepte() {
    // The number is the dish's purchase cost, which schreibeRezepte copies to Einkauf.
    static const std::array<RezeptEintrag, kRezepte> table = {{
        {QT_TRANSLATE_NOOP("RezeptNamen", "Schnitzel mit Kartoffelsalat"), 6.36},
        {QT_TRANSLATE_NOOP("RezeptNamen", "Spagetti Bolognese"), 5.77},
        {QT_TRANSLATE_NOOP("RezeptNamen", "Lachsfilet mit Kartoffelsalat"), 9.29},
        {QT_TRANSLATE_NOOP("RezeptNamen", "Zwiebelrostbraten mit Nudeln"), 6.81},
        {QT_TRANSLATE_NOOP("RezeptNamen", "Kalbsschnitzel mit Pellkartoffeln"), 7.21},
        {QT_TRANSLATE_NOOP("RezeptNamen", "Pommes Fites mit Ketchup"), 2.54},
        {QT_TRANSLATE_NOOP("RezeptNamen", "Tortellini mit Tomatensoße"), 6.28},
        {QT_TRANSLATE_NOOP("RezeptNamen", "Maultaschensuppe mit Salat"), 5.74},
        {QT_TRANSLATE_NOOP("RezeptNamen", "Bratheringe mit Pellkartoffeln"), 8.28},
        {QT_TRANSLATE_NOOP("RezeptNamen", "Bratkartoffeln mit Spiegelei"), 5.85},
        {QT_TRANSLATE_NOOP("RezeptNamen", "Meeresfrüchte mit Salat"), 11.76},
        {QT_TRANSLATE_NOOP("RezeptNamen", "Hähnchen mit Reis"), 8.42},
        {QT_TRANSLATE_NOOP("RezeptNamen", "Wiener Schnitzel mit Spätzle"), 7.29},
        {QT_TRANSLATE_NOOP("RezeptNamen", "Pfannkuchen mit Schinken und Käse"), 6.81},
        {QT_TRANSLATE_NOOP("RezeptNamen", "Frikadellen mit Pellkartoffeln"), 7.21},
        {QT_TRANSLATE_NOOP("RezeptNamen", "Jägerschnitzel mit Bratkartoffeln"), 8.54},
        {QT_TRANSLATE_NOOP("RezeptNamen", "Salatteller"), 1.88},
        {QT_TRANSLATE_NOOP("RezeptNamen", "Scampi mit anderen Meeresfrüchten"), 13.94},
        {QT_TRANSLATE_NOOP("RezeptNamen", "Lasagne"), 8.38},
        {QT_TRANSLATE_NOOP("RezeptNamen", "Halbes Hähnchen"), 2.85},
    }};
    return table;
}

// The outer index is the quality tier, the inner one the offer within it. A row joins a chair and
// a table that share an index, followed by the number of seats at the table; the two are split
// into separate catalogues by schreibeMoebelKataloge.
const std::array<std::array<MoebelEintrag, 4>, kQualitaetsStufen>& moebel() {
    // Prices are text here because the state's catalogues hold them as QString; nothing in this
    // table is calculated with.
    static const std::array<std::array<MoebelEintrag, 4>, kQualitaetsStufen> table = {{
        {{
            {QT_TRANSLATE_NOOP("MoebelNamen", "kleiner Holzstuhl"), "50",
             QT_TRANSLATE_NOOP("MoebelNamen", "kleiner Plastiktisch"), "80", 2},
            {QT_TRANSLATE_NOOP("MoebelNamen", "großer Holzstuhl"), "80",
             QT_TRANSLATE_NOOP("MoebelNamen", "kleiner Holztisch"), "100", 2},
            {QT_TRANSLATE_NOOP("MoebelNamen", "kleiner Plastikstuhl"), "40",
             QT_TRANSLATE_NOOP("MoebelNamen", "großer Plastiktisch"), "200", 4},
            {QT_TRANSLATE_NOOP("MoebelNamen", "großer Plastikstuhl"), "70",
             QT_TRANSLATE_NOOP("MoebelNamen", "großer Holztisch"), "240", 4},
        }},
        {{
            {QT_TRANSLATE_NOOP("MoebelNamen", "Designerstuhl"), "120",
             QT_TRANSLATE_NOOP("MoebelNamen", "karierter Tisch"), "250", 2},
            {QT_TRANSLATE_NOOP("MoebelNamen", "Moderern Art"), "100",
             QT_TRANSLATE_NOOP("MoebelNamen", "Designertisch"), "320", 2},
            {QT_TRANSLATE_NOOP("MoebelNamen", "Lehnstuhl"), "80",
             QT_TRANSLATE_NOOP("MoebelNamen", "grosser Designertisch"), "420", 4},
            {QT_TRANSLATE_NOOP("MoebelNamen", "grosser Designerstuhl"), "150",
             QT_TRANSLATE_NOOP("MoebelNamen", "grosser karierter Tisch"), "340", 4},
        }},
        {{
            {QT_TRANSLATE_NOOP("MoebelNamen", "Lederstuhl"), "180",
             QT_TRANSLATE_NOOP("MoebelNamen", "weisser Marmortisch"), "560", 4},
            {QT_TRANSLATE_NOOP("MoebelNamen", "Grosser Lederstuhl"), "260",
             QT_TRANSLATE_NOOP("MoebelNamen", "dunkler Marmortisch"), "520", 4},
            {QT_TRANSLATE_NOOP("MoebelNamen", "Special Modern Art"), "420",
             QT_TRANSLATE_NOOP("MoebelNamen", "kleiner Glastisch"), "480", 2},
            {QT_TRANSLATE_NOOP("MoebelNamen", "Transparent Arts"), "360",
             QT_TRANSLATE_NOOP("MoebelNamen", "grosser Glastisch"), "620", 4},
        }},
    }};
    return table;
}

void schreibeFirmen(GameState& s) {
    // Runs over every slot of the state's array, not just the first kFirmen, so the value does not
    // depend on how many companies are listed.
    for (auto& a : s.Aktien) {
        a.Schwankung = 9;
    }
    // One less than the number of companies, which is the index of the last one written below.
    // RezepteAnzahl, by contrast, holds the full count.
    s.AktienAnzahl = kFirmen - 1;
    for (int i = 0; i < kFirmen; ++i) {
        s.Aktien[i].Name = QString::fromUtf8(firmen()[i].name);
        // Only the first price slot is filled; the other entries of Kurs keep what the state
        // already holds.
        s.Aktien[i].Kurs[0] = firmen()[i].startkurs;
    }
}

void schreibeWerbearten(GameState& s) {
    // Writes names and costs alone; unlike shares and dishes, no count is stored for advertising.
    for (int i = 0; i < kWerbearten; ++i) {
        s.Werbearten[i].Name = QString::fromUtf8(werbearten()[i].name);
        s.Werbearten[i].Kosten = werbearten()[i].kosten;
    }
}

void schreibeRezepte(GameState& s) {
    // The full count, so valid dish indices run from 0 to RezepteAnzahl - 1.
    s.RezepteAnzahl = kRezepte;
    for (int i = 0; i < kRezepte; ++i) {
        s.Rezepte[i].Name = QString::fromUtf8(rezepte()[i].name);
        s.Rezepte[i].Einkauf = rezepte()[i].einkauf;
    }
}

// Splits each furniture row over two catalogues of the same tier. For tier 0 and i = 2, the chair
// catalogue gets price "40" and the table catalogue price "200" with 4 seats, both in slot 2.
void schreibeMoebelKataloge(GameState& s) {
    for (int tier = 0; tier < kQualitaetsStufen; ++tier) {
        MoebelKatalog& stuehle = s.StuhlKatalog[tier];
        MoebelKatalog& tische = s.TischKatalog[tier];
        // The 4 matches the inner size of the table returned by moebel(); the two must change
        // together.
        for (int i = 0; i < 4; ++i) {
            const MoebelEintrag& e = moebel()[tier][i];
            stuehle.Preis[i] = QString::fromUtf8(e.stuhlPreis);
            stuehle.Bezeichnung[i] = QString::fromUtf8(e.stuhl);
            tische.Preis[i] = QString::fromUtf8(e.tischPreis);
            // Seats belong to the table only; the chair catalogue's Plaetze is not written here.
            tische.Plaetze[i] = e.tischPlaetze;
            tische.Bezeichnung[i] = QString::fromUtf8(e.tisch);
        }
        // With four offers in slots 0 to 3, this is the last index and not the count, the same
        // convention as AktienAnzahl. More offers per tier would mean raising it in both
        // catalogues.
        stuehle.Anzahl = 3;
        tische.Anzahl = 3;
    }
}

}  // namespace gastrolux
