#include "gastrolux/model/catalogues.h"

namespace gastrolux {

const std::array<FirmaEintrag, kFirmen>& firmen() {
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
    static const std::array<WerbeEintrag, kWerbearten> table = {{
        {"Handzettel", 500},
        {"Essensgutscheine", 1000},
        {"Plakatwerbung", 2000},
        {"Zeitungsanzeige", 3000},
        {"Kinowerbung", 5000},
        {"Radiowerbung", 8000},
        {"Fernsehwerbung", 12000},
        {"Mega Werbekampagne", 15000},
    }};
    return table;
}

const std::array<RezeptEintrag, kRezepte>& rezepte() {
    static const std::array<RezeptEintrag, kRezepte> table = {{
        {"Schnitzel mit Kartoffelsalat", 6.36},
        {"Spagetti Bolognese", 5.77},
        {"Lachsfilet mit Kartoffelsalat", 9.29},
        {"Zwiebelrostbraten mit Nudeln", 6.81},
        {"Kalbsschnitzel mit Pellkartoffeln", 7.21},
        {"Pommes Fites mit Ketchup", 2.54},
        {"Tortellini mit Tomatensoße", 6.28},
        {"Maultaschensuppe mit Salat", 5.74},
        {"Bratheringe mit Pellkartoffeln", 8.28},
        {"Bratkartoffeln mit Spiegelei", 5.85},
        {"Meeresfrüchte mit Salat", 11.76},
        {"Hähnchen mit Reis", 8.42},
        {"Wiener Schnitzel mit Spätzle", 7.29},
        {"Pfannkuchen mit Schinken und Käse", 6.81},
        {"Frikadellen mit Pellkartoffeln", 7.21},
        {"Jägerschnitzel mit Bratkartoffeln", 8.54},
        {"Salatteller", 1.88},
        {"Scampi mit anderen Meeresfrüchten", 13.94},
        {"Lasagne", 8.38},
        {"Halbes Hähnchen", 2.85},
    }};
    return table;
}

const std::array<std::array<MoebelEintrag, 4>, kQualitaetsStufen>& moebel() {
    static const std::array<std::array<MoebelEintrag, 4>, kQualitaetsStufen> table = {{
        {{
            {"kleiner Holzstuhl", "50", "kleiner Plastiktisch", "80", 2},
            {"großer Holzstuhl", "80", "kleiner Holztisch", "100", 2},
            {"kleiner Plastikstuhl", "40", "großer Plastiktisch", "200", 4},
            {"großer Plastikstuhl", "70", "großer Holztisch", "240", 4},
        }},
        {{
            {"Designerstuhl", "120", "karierter Tisch", "250", 2},
            {"Moderern Art", "100", "Designertisch", "320", 2},
            {"Lehnstuhl", "80", "grosser Designertisch", "420", 4},
            {"grosser Designerstuhl", "150", "grosser karierter Tisch", "340", 4},
        }},
        {{
            {"Lederstuhl", "180", "weisser Marmortisch", "560", 4},
            {"Grosser Lederstuhl", "260", "dunkler Marmortisch", "520", 4},
            {"Special Modern Art", "420", "kleiner Glastisch", "480", 2},
            {"Transparent Arts", "360", "grosser Glastisch", "620", 4},
        }},
    }};
    return table;
}

void schreibeFirmen(GameState& s) {
    for (auto& a : s.Aktien) {
        a.Schwankung = 9;
    }
    s.AktienAnzahl = kFirmen - 1;
    for (int i = 0; i < kFirmen; ++i) {
        s.Aktien[i].Name = QString::fromUtf8(firmen()[i].name);
        s.Aktien[i].Kurs[0] = firmen()[i].startkurs;
    }
}

void schreibeWerbearten(GameState& s) {
    for (int i = 0; i < kWerbearten; ++i) {
        s.Werbearten[i].Name = QString::fromUtf8(werbearten()[i].name);
        s.Werbearten[i].Kosten = werbearten()[i].kosten;
    }
}

void schreibeRezepte(GameState& s) {
    s.RezepteAnzahl = kRezepte;
    for (int i = 0; i < kRezepte; ++i) {
        s.Rezepte[i].Name = QString::fromUtf8(rezepte()[i].name);
        s.Rezepte[i].Einkauf = rezepte()[i].einkauf;
    }
}

void schreibeMoebelKataloge(GameState& s) {
    for (int tier = 0; tier < kQualitaetsStufen; ++tier) {
        MoebelKatalog& stuehle = s.StuhlKatalog[tier];
        MoebelKatalog& tische = s.TischKatalog[tier];
        for (int i = 0; i < 4; ++i) {
            const MoebelEintrag& e = moebel()[tier][i];
            stuehle.Preis[i] = QString::fromUtf8(e.stuhlPreis);
            stuehle.Bezeichnung[i] = QString::fromUtf8(e.stuhl);
            tische.Preis[i] = QString::fromUtf8(e.tischPreis);
            tische.Plaetze[i] = e.tischPlaetze;
            tische.Bezeichnung[i] = QString::fromUtf8(e.tisch);
        }
        stuehle.Anzahl = 3;
        tische.Anzahl = 3;
    }
}

}  // namespace gastrolux
