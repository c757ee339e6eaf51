// The new-game setup: its invariants, the catalogues, and the three random
// rules (price histories, applicants, house offers) with scripted draws.
#include "gastrolux/model/catalogues.h"
#include "gastrolux/model/newworld.h"
#include "gastrolux/model/numberformat.h"
#include "gastrolux/model/trends.h"
#include "support/testsupport.h"

#include <QSet>
#include <QtTest>

#include <map>

using namespace gastrolux;
using gastrolux::test::ScriptedRandom;
using gastrolux::test::SeededRandom;

namespace {

/// A city of 20 x 10 buildings spread over the whole map, as the city view
/// would read it; about half of them lie in the offer area.
bool gitterStadt(GameState& s, QString&) {
    setzeKartenStart(s);
    int k = 1;
    for (int zeile = 0; zeile < 10; ++zeile) {
        // k runs across both loops from 1 to 200, because index 0 is the empty building. It ends
        // at 201, so HausAnzahl becomes 199, and loops that run up to and including HausAnzahl
        // stop at building 199.
        for (int spalte = 0; spalte < 20; ++spalte, ++k) {
            // X goes from 240 to 240 + 19 * 140 = 2900 and Y from 240 to 240 + 9 * 115 = 1275, so
            // the outer rows and columns lie beyond the offer area on all four sides.
            s.Haeuser[k].X = static_cast<int16_t>(240 + spalte * 140);
            s.Haeuser[k].Y = static_cast<int16_t>(240 + zeile * 115);
            // The kinds 0 to 9 take turns, so kind 2, which is never offered, also occurs inside
            // the area.
            s.Haeuser[k].Typ = static_cast<int16_t>(k % 10);
        }
    }
    s.HausAnzahl = static_cast<int16_t>(k - 2);
    return true;
}

/// Counts the re-seeds the price histories ask for.
class ZaehlendeQuelle : public ScriptedRandom {
public:
    // Counts without touching the script: the queued draws go on in order, however often the
    // generator is seeded again.
    void reseed() override { ++neuGesaet; }
    int neuGesaet = 0;
};

}  // namespace

// One test runs the whole setup and checks what must hold for whatever the seed draws. The others
// call single steps of it on a bare state, with scripted draws where an exact result is expected.
// A script must be used up and not overrun, so an extra, missing or reordered draw shows up as a
// failure.
class TestNewWorld : public QObject {
    Q_OBJECT

private slots:
    void neuesSpiel() {
        auto s = makeGameState();
        s->KreditSumme = 777;  // the setup leaves it as it was
        SeededRandom rnd(1);
        QList<int> balken;
        NewWorldHooks hooks;
        // Records each progress value; the list must match in number and order, so adding or
        // moving a setup step means changing it too.
        hooks.fortschritt = [&](int k) { balken << k; };
        hooks.stadtErzeugen = gitterStadt;
        QVERIFY(setupNewWorld(*s, rnd, hooks));

        QCOMPARE(balken, (QList<int>{5, 10, 25, 30, 35, 40, 50}));
        QCOMPARE(s->geldText(), QStringLiteral("6000"));
        QCOMPARE(s->geld(), 6000.0);
        QCOMPARE(s->Datum, QDate(2000, 3, 1));
        // Several of these counts hold the last used index rather than a number of entries, so -1
        // means none and 0 would already mean one.
        QCOMPARE(s->FilialenAnzahl, -1);
        QCOMPARE(s->AktFiliale, 0);
        QCOMPARE(s->LagerAnzahl, -1);
        QCOMPARE(s->DepotAnzahl, -1);
        QCOMPARE(s->AltMoebelAnzahl, -1);
        QVERIFY(s->Sterne.isUnset());
        QCOMPARE(s->KreditZins.toNumber(), 0.0);
        QCOMPARE(s->AnBankGezahlt.toNumber(), 0.0);
        QCOMPARE(s->KreditSumme, 777.0);
        QCOMPARE(s->FestgeldWert, 0);
        QCOMPARE(s->FestgeldMonate, 0);
        QCOMPARE(s->KursTag, 10);
        QCOMPARE(s->Ansicht, Ansicht::Stadt);
        QCOMPARE(s->FortschrittEinheit, 2.0);
        // Unlike the shares and applicants, this one is a true count: 20 recipes at indices 0 to
        // 19.
        QCOMPARE(s->RezepteAnzahl, 20);

        // The defaults go into every slot, not just those in use, so a branch opened later finds
        // them in place.
        for (int i = 0; i < kMaxFilialen; ++i) {
            const Filiale& f = s->Filialen[i];
            QCOMPARE(f.Kunden, 650);
            QCOMPARE(f.GerichtAnzahl, -1);
            QCOMPARE(f.AngestelltenAnzahl, -1);
            QCOMPARE(f.StuhlAnzahl, 0);
            QCOMPARE(f.TischAnzahl, 0);
            QCOMPARE(s->Lagerhaeuser[i].FilialeNr, -1);
            QCOMPARE(s->Aktien[i].Schwankung, 9);
        }

        QCOMPARE(s->AktienAnzahl, 15);
        // Runs up to and including AktienAnzahl: 15 is the last index of 16 companies.
        for (int i = 0; i <= s->AktienAnzahl; ++i) {
            const Aktie& a = s->Aktien[i];
            // The first day keeps the company's starting price; the random steps begin at day 1.
            QCOMPARE(a.Kurs[0], firmen()[i].startkurs);
            for (double k : a.Kurs) {
                QVERIFY2(k >= 5, qPrintable(a.Name));
            }
        }

        QCOMPARE(s->BewerberAnzahl, 119);
        for (int i = 0; i <= s->BewerberAnzahl; ++i) {
            QVERIFY(!s->Bewerber[i].Vergeben);
            // The names are not drawn. Applicant i has name i of the table, and chance decides
            // just age, skills and what follows from them.
            QCOMPARE(s->Bewerber[i].Name, QString::fromUtf8(gastrolux::bewerberNamen()[i]));
        }

        const TrendListen t = trendListen(*s);
        QCOMPARE(t.in.size(), 4);
        QCOMPARE(t.out.size(), 4);

        int angeboten = 0;
        for (int i = 0; i <= s->HausAnzahl; ++i) {
            const Haus& h = s->Haeuser[i];
            // Houses off the market are skipped, since the rules below apply to offers alone.
            if (h.Angebot == kNichtAngeboten) {
                continue;
            }
            ++angeboten;
            QVERIFY(h.Angebot == 0 || h.Angebot == 1);
            QVERIFY(h.Typ != 2);
            // The bounds are strict: a house exactly on 330, 2850 or 1200 is not inside.
            QVERIFY(h.X > 330 && h.X < 2850 && h.Y > 330 && h.Y < 1200);
        }
        // Without this check a setup that offered no house at all would pass the loop untested.
        QVERIFY(angeboten > 0);
    }

    void stadtFehlerBeendetDasSetup() {
        auto s = makeGameState();
        SeededRandom rnd(2);
        NewWorldHooks hooks;
        // The city hook fails and supplies the reason; the setup must return false and pass the
        // text on unchanged. The progress hook stays empty here, which the setup has to accept.
        hooks.stadtErzeugen = [](GameState&, QString& fehler) {
            fehler = QStringLiteral("Die Stadtdatei fehlt.");
            return false;
        };
        QString fehler;
        QVERIFY(!setupNewWorld(*s, rnd, hooks, &fehler));
        QCOMPARE(fehler, QStringLiteral("Die Stadtdatei fehlt."));
    }

    void bewerberNamenTabelle() {
        QMap<QString, int> anzahl;
        int mitBindestrich = 0;
        for (const char* roh : gastrolux::bewerberNamen()) {
            const QString name = QString::fromUtf8(roh);
            ++anzahl[name];
            const QStringList teile = name.split(QLatin1Char(' '));
            QCOMPARE(teile.size(), 2);  // first name, one blank, surname
            QVERIFY(!teile[0].isEmpty() && !teile[1].isEmpty());
            if (teile[0].contains(QLatin1Char('-'))) {
                ++mitBindestrich;
            }
        }
        // 117 different names, three of them used twice, fill 114 + 2 * 3 = 120 places, one for
        // each applicant.
        QCOMPARE(anzahl.size(), 117);
        QCOMPARE(std::count(anzahl.cbegin(), anzahl.cend(), 2), 3);
        QCOMPARE(mitBindestrich, 1);
    }

    // The tables are the game's data, typos included; a slip in them would go
    // unnoticed anywhere else.
    void kataloge() {
        // The four writers run on a bare state without the rest of the setup, so no random step
        // has changed the values compared here.
        auto s = makeGameState();
        schreibeFirmen(*s);
        schreibeWerbearten(*s);
        schreibeRezepte(*s);
        schreibeMoebelKataloge(*s);

        const std::vector<std::pair<const char*, double>> firmenTabelle = {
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
            {"China World Entertainment", 32}};
        // The table has 16 rows and the field holds the last index, 15.
        QCOMPARE(s->AktienAnzahl, 15);
        for (size_t i = 0; i < firmenTabelle.size(); ++i) {
            QCOMPARE(s->Aktien[i].Name, QString::fromUtf8(firmenTabelle[i].first));
            QCOMPARE(s->Aktien[i].Kurs[0], firmenTabelle[i].second);
        }

        const std::vector<std::pair<const char*, int>> werbung = {
            {"Handzettel", 500},       {"Essensgutscheine", 1000},   {"Plakatwerbung", 2000},
            {"Zeitungsanzeige", 3000}, {"Kinowerbung", 5000},        {"Radiowerbung", 8000},
            {"Fernsehwerbung", 12000}, {"Mega Werbekampagne", 15000}};
        for (size_t i = 0; i < werbung.size(); ++i) {
            QCOMPARE(s->Werbearten[i].Name, QString::fromUtf8(werbung[i].first));
            QCOMPARE(s->Werbearten[i].Kosten, werbung[i].second);
        }

        const std::vector<std::pair<const char*, double>> rezepte = {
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
            {"Halbes Hähnchen", 2.85}};
        QCOMPARE(s->RezepteAnzahl, 20);
        for (size_t i = 0; i < rezepte.size(); ++i) {
            QCOMPARE(s->Rezepte[i].Name, QString::fromUtf8(rezepte[i].first));
            QCOMPARE(s->Rezepte[i].Einkauf, rezepte[i].second);
            // The writer sets name and purchase price; a sale price and a trend are not its
            // business, so both must still be empty.
            QCOMPARE(s->Rezepte[i].Verkauf, 0.0);
            QVERIFY(s->Rezepte[i].Trend.isEmpty());
        }

        struct Zeile {
            const char* stuhl;
            const char* stuhlPreis;
            const char* tisch;
            const char* tischPreis;
            int plaetze;
        };
        // First index is the star level, second the position in the catalogue. Chair and table in
        // one row merely share that position; the number of places belongs to the table.
        const Zeile moebel[3][4] = {
            {{"kleiner Holzstuhl", "50", "kleiner Plastiktisch", "80", 2},
             {"großer Holzstuhl", "80", "kleiner Holztisch", "100", 2},
             {"kleiner Plastikstuhl", "40", "großer Plastiktisch", "200", 4},
             {"großer Plastikstuhl", "70", "großer Holztisch", "240", 4}},
            {{"Designerstuhl", "120", "karierter Tisch", "250", 2},
             {"Moderern Art", "100", "Designertisch", "320", 2},
             {"Lehnstuhl", "80", "grosser Designertisch", "420", 4},
             {"grosser Designerstuhl", "150", "grosser karierter Tisch", "340", 4}},
            {{"Lederstuhl", "180", "weisser Marmortisch", "560", 4},
             {"Grosser Lederstuhl", "260", "dunkler Marmortisch", "520", 4},
             {"Special Modern Art", "420", "kleiner Glastisch", "480", 2},
             {"Transparent Arts", "360", "grosser Glastisch", "620", 4}}};
        for (int stufe = 0; stufe < 3; ++stufe) {
            // Again the last index: four entries, so 3.
            QCOMPARE(s->StuhlKatalog[stufe].Anzahl, 3);
            QCOMPARE(s->TischKatalog[stufe].Anzahl, 3);
            for (int i = 0; i < 4; ++i) {
                const Zeile& z = moebel[stufe][i];
                QCOMPARE(s->StuhlKatalog[stufe].Bezeichnung[i], QString::fromUtf8(z.stuhl));
                // Furniture prices are kept as text, so they are compared as text and not as
                // numbers.
                QCOMPARE(s->StuhlKatalog[stufe].Preis[i], QString::fromUtf8(z.stuhlPreis));
                // Chairs carry no number of places; the 0 must be written for them as well.
                QCOMPARE(s->StuhlKatalog[stufe].Plaetze[i], 0);
                QCOMPARE(s->TischKatalog[stufe].Bezeichnung[i], QString::fromUtf8(z.tisch));
                QCOMPARE(s->TischKatalog[stufe].Preis[i], QString::fromUtf8(z.tischPreis));
                QCOMPARE(s->TischKatalog[stufe].Plaetze[i], z.plaetze);
            }
        }
    }

    // --- price histories -----------------------------------------------------

    void kursSchritt_data() {
        QTest::addColumn<double>("vorher");
        QTest::addColumn<QList<float>>("zuege");  // the draws of step 1
        QTest::addColumn<double>("nachher");

        // fuer(7, 11) is a draw for which Int(draw * 11) gives 7. Values 0 to 7 let the price rise
        // and 8 to 10 let it fall, so 7 and 8 test the rule right at its border.
        const float steigt = ScriptedRandom::fuer(7, 11);  // r = 7 < 8
        const float faellt = ScriptedRandom::fuer(8, 11);
        // 100 + 0.5 * 5 - 1 = 101.5. The 1 is taken off after a rise too, so a small draw can
        // still lower the price.
        QTest::newRow("steigt: +Rnd*5-1") << 100.0 << QList<float>{steigt, 0.5f} << 101.5;
        QTest::newRow("fällt: -Rnd*5-1") << 100.0 << QList<float>{faellt, 0.5f} << 96.5;
        // r = 0 would mean a rise, but above 230 it is overruled: 230.5 - 2.5 - 1 = 227.
        QTest::newRow("über 230 fällt immer")
            << 230.5 << QList<float>{ScriptedRandom::fuer(0, 11), 0.5f} << 227.0;
        // The limit itself still counts as allowed: 230 + 2.5 - 1 = 231.5, so a price may pass 230
        // by one step before it is forced down.
        QTest::newRow("genau 230 darf steigen")
            << 230.0 << QList<float>{ScriptedRandom::fuer(0, 11), 0.5f} << 231.5;
        // 5.5 - 2.5 - 1 = 2 falls below 5: 5 + Rnd on two decimals, halves to even.
        QTest::newRow("unter 5, halb abwärts") << 5.5 << QList<float>{faellt, 0.5f, 0.125f} << 5.12;
        // 6 - 3.75 - 1 = 1.25 is below 5, so a third draw sets the price anew: 5 + 0.376, rounded
        // to 5.38. Steps that stay at 5 or above use two draws.
        QTest::newRow("unter 5, aufwärts")
            << 6.0 << QList<float>{ScriptedRandom::fuer(10, 11), 0.75f, 0.376f} << 5.38;
    }
    void kursSchritt() {
        QFETCH(double, vorher);
        QFETCH(QList<float>, zuege);
        QFETCH(double, nachher);

        auto s = makeGameState();
        // 0 is the last index, so exactly one share is calculated and the script needs to serve no
        // other.
        s->AktienAnzahl = 0;
        s->Aktien[0].Kurs[0] = vorher;
        ZaehlendeQuelle rnd;
        for (float z : zuege) {
            rnd.push(z);
        }
        // The other 998 steps rise by 0.2 * 5 - 1, that is by nearly nothing.
        for (int j = 2; j < kKursTage; ++j) {
            rnd.push({ScriptedRandom::fuer(0, 11), 0.2f});
        }
        // Taken before the run: 2 or 3 draws for step 1 and 2 for each of the other 998 steps, so
        // 1998 or 1999.
        const int erwartet = rnd.uebrig();
        erzeugeKursverlaeufe(*s, rnd);

        QVERIFY(std::abs(s->Aktien[0].Kurs[1] - nachher) < 1e-6);
        // Together with the next check this pins the number of draws: one too few leaves some
        // queued, one too many exhausts the script.
        QCOMPARE(rnd.gezogen(), erwartet);
        QVERIFY(!rnd.erschoepft());
        // The clock seeds the generator again before every single draw.
        QCOMPARE(rnd.neuGesaet, erwartet);
        // The trend reflects the last step of the history, and the filler steps all draw a rise,
        // whatever step 1 did.
        QCOMPARE(s->Aktien[0].Trend, 1);
    }

    void gespeicherterTrendIstDerLetzteSchritt() {
        auto s = makeGameState();
        s->AktienAnzahl = 0;
        s->Aktien[0].Kurs[0] = 100;
        ScriptedRandom rnd;
        // Fills steps 1 to 998 with near-flat rises and leaves the last step, 999, to the draw
        // pushed after the loop.
        for (int j = 1; j < kKursTage - 1; ++j) {
            rnd.push({ScriptedRandom::fuer(0, 11), 0.2f});
        }
        // r = 8 is a fall, and a draw of 0 makes it the smallest one: 0 * 5 and then 1 off. The
        // trend must read 0 although 998 rises came before it.
        rnd.push({ScriptedRandom::fuer(8, 11), 0.0f});
        erzeugeKursverlaeufe(*s, rnd);
        QVERIFY(!rnd.erschoepft());
        QCOMPARE(s->Aktien[0].Trend, 0);
        QVERIFY(std::abs(s->Aktien[0].Kurs[999] - (s->Aktien[0].Kurs[998] - 1)) < 1e-9);
    }

    // With the clock-seeded generator every step stays inside the bands of
    // the rule: rising -1..+4 (never above 230), falling -6..-1, or a reset
    // to 5..6.
    void kursverlaeufeBleibenInDenGrenzen() {
        auto s = makeGameState();
        // The starting prices have to be written first, as the histories build on day 0.
        schreibeFirmen(*s);
        ClockRandom rnd;
        erzeugeKursverlaeufe(*s, rnd);
        const double eps = 1e-9;
        for (int i = 0; i <= s->AktienAnzahl; ++i) {
            const Aktie& a = s->Aktien[i];
            for (int j = 1; j < kKursTage; ++j) {
                const double vorher = a.Kurs[j - 1];
                // The test sees just the difference between two days, not which branch was taken,
                // so a step passes if it fits at least one of the three bands.
                const double d = a.Kurs[j] - vorher;
                const bool steigend = vorher <= 230 && d >= -1 - eps && d < 4 + eps;
                const bool fallend = d > -6 - eps && d <= -1 + eps;
                // 6 is included because 5 + Rnd is rounded to two decimals: a draw of 0.996 gives
                // 6.00.
                const bool neu = a.Kurs[j] >= 5 && a.Kurs[j] <= 6;
                QVERIFY2(steigend || fallend || neu,
                         qPrintable(QStringLiteral("%1 Tag %2: %3 -> %4")
                                        .arg(a.Name)
                                        .arg(j)
                                        .arg(vorher)
                                        .arg(a.Kurs[j])));
                // The floor holds after each step whatever its direction. A weak rise can break it
                // too: 5.5 + 0 - 1 = 4.5 has to end in a reset.
                QVERIFY(a.Kurs[j] >= 5);
            }
        }
    }

    // A whole list drawn at once holds Int(Rnd * n) of the single draws it
    // stands for, wherever in the sequence it starts (the generator makes two
    // draws per step), and the sequence goes on in step after it.
    void listeAufEinmalWieEinzeln_data() {
        QTest::addColumn<int>("vorher");  // single draws before the list
        QTest::addColumn<int>("laenge");
        QTest::addColumn<int>("n");
        // Starts and ends on a whole step of the generator, the simplest case.
        QTest::newRow("gerade Zahl, Stufe 3") << 0 << 60 << 3;
        // The list begins with the second draw of a step and ends after draw 46, on a whole step
        // again.
        QTest::newRow("nach einem Zug, ungerade Länge") << 1 << 45 << 3;
        // A single element, which leaves the generator in the middle of a step.
        QTest::newRow("nach zwei Zügen, ein Element") << 2 << 1 << 3;
        // An empty list must take no draw, even when half a step is still pending.
        QTest::newRow("leer") << 1 << 0 << 3;
        // Starts and ends in the middle of a step, with a length that needs many steps in between.
        QTest::newRow("größte Stufe") << 3 << 200 << 127;
    }
    void listeAufEinmalWieEinzeln() {
        QFETCH(int, vorher);
        QFETCH(int, laenge);
        QFETCH(int, n);
        // Both generators start from the same seed, so any difference later on comes from fillInt.
        ClockRandom liste(20000301);
        ClockRandom einzeln(20000301);
        for (int k = 0; k < vorher; ++k) {
            QCOMPARE(liste.Rnd(), einzeln.Rnd());
        }
        std::vector<int> zuege(laenge);
        liste.fillInt(zuege, n);
        for (const int z : zuege) {
            // The draw is widened to double before it is multiplied. The product in float could
            // round up to the next whole number and give a different Int.
            QCOMPARE(z, static_cast<int>(Int(static_cast<double>(einzeln.Rnd()) * n)));
        }
        // Three more draws reach both halves of a step, so a generator left one draw ahead or
        // behind would be noticed.
        for (int k = 0; k < 3; ++k) {
            QCOMPARE(liste.Rnd(), einzeln.Rnd());
        }
        // Any other source draws the list one Rnd() at a time.
        test::ScriptedRandom skript{0.0f, 0.34f, 0.99f};
        // With n = 3 the script gives 0, then 0.34 * 3 = 1.02, so 1, then 0.99 * 3 = 2.97, so 2.
        // Three draws are used for three elements.
        std::vector<int> drei(3);
        skript.fillInt(drei, 3);
        QCOMPARE(drei, (std::vector<int>{0, 1, 2}));
        QCOMPARE(skript.gezogen(), 3);
    }

    // Re-seeding from the clock before every draw, as the histories do, must
    // not make draws repeat even when the clock has not moved in between.
    void neuSaenWiederholtKeineZuege() {
        ClockRandom rnd;
        QSet<float> verschieden;
        // No draw can be -1, so the first one never counts as a repeat.
        float vorher = -1;
        int gleichWieDavor = 0;
        for (int i = 0; i < 16000; ++i) {
            rnd.reseed();
            const float z = rnd.Rnd();
            QVERIFY(z >= 0.0f && z < 1.0f);
            gleichWieDavor += z == vorher ? 1 : 0;
            vorher = z;
            verschieden.insert(z);
        }
        // One pair of equal neighbours is allowed, as two float draws can meet by chance; a
        // generator restarting from an unmoved clock would give long runs of them.
        QVERIFY(gleichWieDavor <= 1);
        // Leaves room for at most 99 chance repeats among the 16000 draws.
        QVERIFY(verschieden.size() > 15900);
    }

    // --- applicants -------------------------------------------------------------

    void berufUndGehalt_data() {
        QTest::addColumn<int>("kochen");
        QTest::addColumn<int>("servieren");
        QTest::addColumn<QString>("beruf");
        QTest::addColumn<int>("gehalt");  // Zuverlaessigkeit 50 and Intelligenz 40 throughout
        // 64 is not yet enough for a trade. Both skills count once, 64 + 64 = 128, the other two
        // values three times, (50 + 40) * 3 = 270, and the base is 300: 698 in all.
        QTest::newRow("beide 64: Aushilfe") << 64 << 64 << "Aushilfe" << 128 + 270 + 300;
        // 20 is not divisible by 3. Dividing in whole numbers and multiplying again would give 18
        // and a salary of 588 instead of 590.
        QTest::newRow("Aushilfe, Drittel nicht ganz") << 10 << 10 << "Aushilfe" << 20 + 270 + 300;
        // On a tie above 64 service wins. One skill is counted now: (65 + 50 + 40) * 3 + 500 =
        // 965.
        QTest::newRow("gleich über 64: Service") << 65 << 65 << "Service" << 155 * 3 + 500;
        // One point more in cooking tips it to Koch, with the better skill, 66, in the sum and the
        // higher base of 600: 1068.
        QTest::newRow("Kochen vorn: Koch") << 66 << 65 << "Koch" << 156 * 3 + 600;
        QTest::newRow("Servieren vorn: Service") << 65 << 66 << "Service" << 156 * 3 + 500;
        QTest::newRow("nur Kochen über 64") << 65 << 5 << "Koch" << 155 * 3 + 600;
        // The weak skill is ignored, not averaged in: (99 + 50 + 40) * 3 + 500 = 1067.
        QTest::newRow("nur Servieren über 64") << 5 << 99 << "Service" << 189 * 3 + 500;
    }
    void berufUndGehalt() {
        QFETCH(int, kochen);
        QFETCH(int, servieren);
        QFETCH(QString, beruf);
        QFETCH(int, gehalt);
        Angestellter a;
        a.Kochen = static_cast<int16_t>(kochen);
        a.Servieren = static_cast<int16_t>(servieren);
        a.Zuverlaessigkeit = 50;
        a.Intelligenz = 40;
        bestimmeBerufUndGehalt(a);
        QCOMPARE(a.Beruf, beruf);
        QCOMPARE(a.Gehalt, gehalt);
    }

    void bewerberZiehenInDerFestenReihenfolge() {
        ScriptedRandom rnd;
        // Applicant 0: Alter, then Intelligenz, Zuverlaessigkeit, Kochen, Servieren.
        rnd.pushInt(39, 40);      // Alter 59
        // The four skills are drawn from 0 to 94 with 5 added, so 5 to 99. The script therefore
        // holds the wanted value less 5.
        rnd.pushInt(12 - 5, 95);  // Intelligenz 12
        rnd.pushInt(34 - 5, 95);  // Zuverlaessigkeit 34
        rnd.pushInt(80 - 5, 95);  // Kochen 80
        rnd.pushInt(0, 95);       // Servieren 5
        // The other applicants get values that depend on i and k, so a draw that lands in the
        // wrong field or with the wrong person changes the results below.
        for (int i = 1; i < kBewerberNamen; ++i) {
            rnd.pushInt(i % 40, 40);
            for (int k = 0; k < 4; ++k) {
                rnd.pushInt((i + k) % 95, 95);
            }
        }
        auto s = makeGameState();
        // Marked as taken beforehand, to show that drawing applicants anew clears the mark.
        s->Bewerber[3].Vergeben = true;
        erzeugeBewerber(*s, rnd);

        // Five draws for each of the 120 applicants, 600 in all; profession and salary follow from
        // them without a draw.
        QCOMPARE(rnd.gezogen(), kBewerberNamen * 5);
        QVERIFY(!rnd.erschoepft());
        QCOMPARE(s->BewerberAnzahl, 119);
        const Angestellter& a = s->Bewerber[0];
        QCOMPARE(a.Alter, 59);
        QCOMPARE(a.Intelligenz, 12);
        QCOMPARE(a.Zuverlaessigkeit, 34);
        QCOMPARE(a.Kochen, 80);
        QCOMPARE(a.Servieren, 5);
        QCOMPARE(a.Beruf, QStringLiteral("Koch"));
        // Cooking, 80, is the better skill, so serving, 5, stays out of the sum: 126 * 3 + 600 =
        // 978.
        QCOMPARE(a.Gehalt, (80 + 34 + 12) * 3 + 600);
        const Angestellter& b = s->Bewerber[119];
        QCOMPARE(b.Alter, 119 % 40 + 20);
        QCOMPARE(b.Intelligenz, 119 % 95 + 5);
        // Serving is the fourth skill, k = 3, so the script gave (119 + 3) % 95 = 27, and 5 more
        // make 32.
        QCOMPARE(b.Servieren, 122 % 95 + 5);
        QCOMPARE(b.Name, QString::fromUtf8(gastrolux::bewerberNamen()[119]));
        QVERIFY(!s->Bewerber[3].Vergeben);
    }

    // --- house offers ------------------------------------------------------------

    void angeboteZiehenNurFuerInfrageKommendeHaeuser() {
        auto s = makeGameState();
        setzeKartenStart(*s);
        struct H {
            int x, y, typ;
        };
        const H haeuser[] = {
            {0, 0, 0},        // 0: the empty building
            {1000, 800, 2},   // 1: kind 2 is never offered
            {330, 800, 0},    // 2: on the left edge
            {331, 800, 1},    // 3: drawn, offered small
            {2849, 800, 3},   // 4: drawn, not offered
            {2850, 800, 0},   // 5: on the right edge
            {1000, 330, 0},   // 6: on the top edge
            {1000, 331, 0},   // 7: drawn, offered large
            {1000, 1199, 0},  // 8: drawn, not offered
            {1000, 1200, 0},  // 9: on the bottom edge
            {1000, 800, 0},   // 10: beyond HausAnzahl
        };
        // Each house starts out marked as offered, with recognisable numbers, so a cleared mark
        // and an untouched field can both be told from what the rule writes.
        for (int i = 0; i <= 10; ++i) {
            Haus& h = s->Haeuser[i];
            h.X = static_cast<int16_t>(haeuser[i].x);
            h.Y = static_cast<int16_t>(haeuser[i].y);
            h.Typ = static_cast<int16_t>(haeuser[i].typ);
            h.Angebot = 0;
            h.Miete = 77;
            h.Kaufpreis = 88;
            h.Kunden = 99;
        }
        // The last index to look at. House 10 would qualify by place and kind, and only this limit
        // keeps it out.
        s->HausAnzahl = 9;

        ScriptedRandom rnd;
        // A script in house order: an offered house takes five draws, for the offer, size, rent,
        // price and customers; a house not offered takes one, and a house ruled out by kind or
        // position takes none. That makes 5 + 1 + 5 + 1 = 12.
        rnd.pushInt(5, 14);  // house 3: offered
        rnd.pushInt(0, 2);   //   small
        rnd.pushInt(499, 500);
        rnd.pushInt(0, 20000);
        rnd.pushInt(999, 1000);
        rnd.pushInt(4, 14);  // house 4: not offered
        rnd.pushInt(5, 14);  // house 7: offered
        rnd.pushInt(1, 2);   //   large
        rnd.pushInt(0, 500);
        rnd.pushInt(19999, 20000);
        rnd.pushInt(1499, 1500);
        rnd.pushInt(13, 14);  // house 8: not offered
        waehleAngebote(*s, rnd);
        // Nothing may be left over; a draw spent on a house at the edge would shift the later
        // ones.
        QCOMPARE(rnd.uebrig(), 0);
        QVERIFY(!rnd.erschoepft());

        const Haus& klein = s->Haeuser[3];
        QCOMPARE(klein.Angebot, 0);
        // A small house: 499 + 900 = 1399 rent, 0 + 50000 to buy and 999 + 2000 = 2999 customers,
        // with the draws for rent and customers at their upper end.
        QCOMPARE(klein.Miete, 1399);
        QCOMPARE(klein.Kaufpreis, 50000);
        QCOMPARE(klein.Kunden, 2999);
        const Haus& gross = s->Haeuser[7];
        QCOMPARE(gross.Angebot, 1);
        // A large house has higher bases: 0 + 1350 rent, 19999 + 60000 = 79999 to buy and 1499 +
        // 2500 = 3999 customers.
        QCOMPARE(gross.Miete, 1350);
        QCOMPARE(gross.Kaufpreis, 79999);
        QCOMPARE(gross.Kunden, 3999);
        // Houses ruled out beforehand and houses that lost their draw end up alike, with the mark
        // cleared.
        for (int i : {0, 1, 2, 4, 5, 6, 8, 9}) {
            const Haus& h = s->Haeuser[i];
            QCOMPARE(h.Angebot, kNichtAngeboten);
            // Only the offer mark changes; the rest is left as it was.
            QCOMPARE(h.Miete, 77);
            QCOMPARE(h.Kaufpreis, 88);
            QCOMPARE(h.Kunden, 99);
        }
        // House 10 keeps its old mark, so the rule does not even clear beyond HausAnzahl.
        QCOMPARE(s->Haeuser[10].Angebot, 0);
    }
};

QTEST_GUILESS_MAIN(TestNewWorld)
#include "test_newworld.moc"
