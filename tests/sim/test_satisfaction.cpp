// The satisfaction model: price score, the settlement's S and customer change,
// and where the overview variant stores something else.
#include "gastrolux/model/satisfaction.h"
#include "support/builders.h"
#include "support/testsupport.h"

#include <QtTest>

using namespace gastrolux;
using namespace gastrolux::test;

namespace {

std::array<bool, kMaxFilialen> alleOffen() {
    return {};
}

/// One branch of a chain for the chain-wide rows: the default is the worked
/// example's branch (staff mean 73.33, two tables and eight chairs of one star,
/// the Schnitzel at 12 $).
struct Zweig {
    int aushilfeServieren = 30;  ///< the cook has 80, the waiter 70, the Aushilfe 40 + this
    int tische = 2;
    int tischStufe = 1;
    int stuehle = 8;
    int stuhlStufe = 1;
    bool personal = true;
    bool menue = true;
    bool offen = true;
};
using Kette = std::vector<Zweig>;

}  // namespace

Q_DECLARE_METATYPE(Kette)

class TestSatisfaction : public QObject {
    Q_OBJECT

private slots:
    void preisNoteWechseltAnDenGrenzen_data() {
        QTest::addColumn<double>("aufschlag");
        QTest::addColumn<int>("note");
        QTest::newRow("tiny") << 0.0 << 99;
        QTest::newRow("11 $ Schnitzel") << 11 / 6.36 << 99;
        QTest::newRow("just below 1.8") << 1.7999 << 99;
        QTest::newRow("1.8") << 1.8 << 80;
        QTest::newRow("1.85") << 1.85 << 65;
        QTest::newRow("12 $ Schnitzel") << 12 / 6.36 << 65;
        QTest::newRow("1.9") << 1.9 << 50;
        QTest::newRow("just below 2.1") << 2.0999 << 50;
        QTest::newRow("2.1") << 2.1 << 40;
        QTest::newRow("2.15") << 2.15 << 30;
        QTest::newRow("price limit") << 43.0 << 30;
    }
    void preisNoteWechseltAnDenGrenzen() {
        QFETCH(double, aufschlag);
        QFETCH(int, note);
        QCOMPARE(preisNote(aufschlag), note);
    }

    // One open branch: S from staff, furniture and prices, and the customer
    // change of the matching line for a scripted draw.
    void zufriedenheitWaehltDieZuwachsZeile_data() {
        QTest::addColumn<int>("koch");        // cook's Kochen
        QTest::addColumn<int>("service");     // waiter's Servieren
        QTest::addColumn<int>("hilfeK");      // Aushilfe's Kochen
        QTest::addColumn<int>("hilfeS");      // Aushilfe's Servieren
        QTest::addColumn<int>("stufe");       // tier of all furniture
        QTest::addColumn<double>("verkauf");  // price of the one Schnitzel (cost 6.36)
        QTest::addColumn<float>("r");
        QTest::addColumn<double>("S");
        QTest::addColumn<int>("aenderung");
        QTest::newRow("S 59, lowest draw")
            << 80 << 70 << 40 << 30 << 1 << 12.0 << 0.0f << 59.0 << 10;
        QTest::newRow("S 59, highest draw")
            << 80 << 70 << 40 << 30 << 1 << 12.0 << 0.9999f << 59.0 << 19;
        QTest::newRow("three stars: S 75.5")
            << 80 << 70 << 40 << 30 << 3 << 12.0 << 0.9999f << 75.5 << 36;
        QTest::newRow("11 $: Pr 99, S 76")
            << 80 << 70 << 40 << 30 << 1 << 11.0 << 0.0f << 76.0 << 15;
        QTest::newRow("S exactly 30 loses")
            << 27 << 27 << 13 << 14 << 1 << 20.0 << 0.5f << 30.0 << -15;
        QTest::newRow("S 30.25 gains") << 28 << 28 << 14 << 14 << 1 << 20.0 << 0.5f << 30.25 << 3;
        QTest::newRow("S above 90") << 99 << 99 << 99 << 99 << 3 << 11.0 << 0.5f << 107.25 << 40;
        // 80 itself still belongs to the line above 70; the line above 80
        // reaches 90 inclusive and adds 15..44.
        QTest::newRow("S exactly 80") << 89 << 89 << 45 << 44 << 1 << 11.0 << 0.9999f << 80.0 << 36;
        QTest::newRow("S 80.25, highest draw")
            << 90 << 90 << 45 << 45 << 1 << 11.0 << 0.9999f << 80.25 << 44;
        QTest::newRow("S 80.25, lowest draw")
            << 90 << 90 << 45 << 45 << 1 << 11.0 << 0.0f << 80.25 << 15;
        QTest::newRow("S exactly 90") << 96 << 96 << 48 << 48 << 2 << 11.0 << 0.9999f << 90.0 << 44;
    }
    void zufriedenheitWaehltDieZuwachsZeile() {
        QFETCH(int, koch);
        QFETCH(int, service);
        QFETCH(int, hilfeK);
        QFETCH(int, hilfeS);
        QFETCH(int, stufe);
        QFETCH(double, verkauf);
        QFETCH(float, r);
        QFETCH(double, S);
        QFETCH(int, aenderung);

        auto s = leeresSpiel();
        Filiale& f = neueFiliale(*s, QStringLiteral("Eins"), 0, 650);
        stelleAn(f, QStringLiteral("Koch"), koch, 5);
        stelleAn(f, QStringLiteral("Service"), 5, service);
        stelleAn(f, QStringLiteral("Aushilfe"), hilfeK, hilfeS);
        tische(f, 2, stufe);
        stuehle(f, 8, stufe);
        gericht(f, 6.36, verkauf);

        ScriptedRandom rnd{r};
        QCOMPARE(berechneZufriedenheitAbrechnung(*s, alleOffen(), rnd), S);
        QCOMPARE(int(f.Kunden), 650 + aenderung);
        QCOMPARE(rnd.gezogen(), 1);
        QVERIFY(!rnd.erschoepft());
    }

    // Chain-wide rows: the furnishing score of a branch and E of the chain
    // both come from the pieces, and staff means enter P unrounded.
    void ketteZaehltMoebelstueckeUndUngerundetesPersonal_data() {
        QTest::addColumn<Kette>("kette");
        QTest::addColumn<double>("S");
        QTest::addColumn<int>("personal0");     // ZufPersonal of branch 0
        QTest::addColumn<int>("einrichtung0");  // ZufEinrichtung of branch 0

        // 33 * 8 / 7 = 37.71: stored as 38, and E enters S unrounded (Int(110.71)).
        Zweig gemischt;
        gemischt.tische = 1;
        gemischt.tischStufe = 2;
        gemischt.stuehle = 6;
        QTest::newRow("furnishing score rounded, E unrounded")
            << Kette{gemischt} << 60.0 << 73 << 38;

        // Ten three-star pieces and two one-star pieces: E = 33 * 32 / 12 = 88,
        // where the mean of the two branch scores would be 66.
        Zweig klein;
        klein.tische = 1;
        klein.stuehle = 1;
        Zweig drei;
        drei.tischStufe = drei.stuhlStufe = 3;
        QTest::newRow("E weighs pieces, not branches") << Kette{drei, klein} << 72.75 << 73 << 99;

        // Branches without furniture add nothing to E (here 99), neither as 0
        // nor as 33; their prices of 0 push the mean markup to a score of 99.
        Zweig leer;
        leer.tische = leer.stuehle = 0;
        leer.personal = leer.menue = leer.offen = false;
        Zweig stark = drei;
        stark.aushilfeServieren = 77;  // mean 89: P = Int(89 / 3) = 29
        QTest::newRow("unfurnished branches leave E alone")
            << Kette{stark, leer, leer} << 81.5 << 89 << 99;

        // No furniture anywhere: E = 33.
        Zweig ohneMoebel = leer;
        ohneMoebel.menue = true;
        QTest::newRow("no furniture anywhere: E 33")
            << Kette{ohneMoebel, ohneMoebel} << (16.5 + 65) / 2 << 0 << 0;

        // Two staff means of 73.67, each stored as 74: P = Int(147.33 / 2) = 73;
        // from the stored values it would be 74 and S 59.25.
        Zweig zwei3;
        zwei3.aushilfeServieren = 31;
        QTest::newRow("P sums unrounded means") << Kette{zwei3, zwei3} << 59.0 << 74 << 33;
    }
    void ketteZaehltMoebelstueckeUndUngerundetesPersonal() {
        QFETCH(Kette, kette);
        QFETCH(double, S);
        QFETCH(int, personal0);
        QFETCH(int, einrichtung0);

        auto s = leeresSpiel();
        std::array<bool, kMaxFilialen> geschlossen{};
        ScriptedRandom rnd;
        for (const Zweig& z : kette) {
            Filiale& f = neueFiliale(*s, QStringLiteral("F"));
            if (z.personal) {
                stelleAn(f, QStringLiteral("Koch"), 80, 5);
                stelleAn(f, QStringLiteral("Service"), 5, 70);
                stelleAn(f, QStringLiteral("Aushilfe"), 40, z.aushilfeServieren);
            }
            tische(f, z.tische, z.tischStufe);
            stuehle(f, z.stuehle, z.stuhlStufe);
            if (z.menue) {
                gericht(f, 6.36, 12);
            }
            geschlossen[s->FilialenAnzahl] = !z.offen;
            rnd.push(0.0f);
        }
        QCOMPARE(berechneZufriedenheitAbrechnung(*s, geschlossen, rnd), S);
        QCOMPARE(int(s->ZufPersonal[0]), personal0);
        QCOMPARE(int(s->ZufEinrichtung[0]), einrichtung0);
        QVERIFY(!rnd.erschoepft());
    }

    // The worked example: the settlement stores the markup, the overview the
    // score; the overview total matches S for one branch.
    void abrechnungSpeichertAufschlagUebersichtDieNote() {
        auto s = leeresSpiel();
        Filiale& f = offeneFiliale(*s, QStringLiteral("Eins"));
        ScriptedRandom rnd{0.0f};
        QCOMPARE(berechneZufriedenheitAbrechnung(*s, alleOffen(), rnd), 59.0);
        QCOMPARE(int(s->ZufPersonal[0]), 73);
        QCOMPARE(int(s->ZufEinrichtung[0]), 33);
        QCOMPARE(s->ZufPreise[0], 12 / 6.36);

        berechneZufriedenheitUebersicht(*s);
        QCOMPARE(int(s->ZufPersonal[0]), 73);
        QCOMPARE(int(s->ZufEinrichtung[0]), 33);
        QCOMPARE(s->ZufPreise[0], 65.0);
        QCOMPARE(uebersichtGesamt(*s, 0), 59);
        QCOMPARE(int(f.Kunden), 660);  // the overview draws nothing and changes no customers
    }

    // A second branch without staff and menu: counted in P's divisor with 0,
    // its price 0 halves the mean markup, and it still gets its own draw.
    void geschlosseneFilialeZaehltImTeilerMit() {
        auto s = leeresSpiel();
        offeneFiliale(*s, QStringLiteral("Eins"));
        Filiale& zwei = neueFiliale(*s, QStringLiteral("Zwei"), 0, 500);
        s->ZufPersonal[1] = 55;
        std::array<bool, kMaxFilialen> geschlossen{};
        geschlossen[1] = true;

        ScriptedRandom rnd{0.0f, 0.0f};
        // P = Int(73.33 / 2) = 36, E = 33, mean markup 0.94 -> 99: (69 / 2 + 99) / 2
        QCOMPARE(berechneZufriedenheitAbrechnung(*s, geschlossen, rnd), 66.75);
        QCOMPARE(int(s->ZufPersonal[1]), 55);  // closed: not recomputed
        QCOMPARE(s->ZufPreise[1], 0.0);
        QCOMPARE(int(zwei.Kunden), 510);  // closed branches change too
        QCOMPARE(rnd.gezogen(), 2);
    }

    // Where the two variants store different things for the same branch.
    void uebersichtRechnetAndersAlsAbrechnung() {
        auto s = leeresSpiel();
        offeneFiliale(*s, QStringLiteral("Offen"));
        Filiale& nurStuehle = neueFiliale(*s, QStringLiteral("Stühle"));
        stuehle(nurStuehle, 4, 2);
        stammpersonal(nurStuehle);
        gericht(nurStuehle, 10, 17);
        Filiale& geleert = neueFiliale(*s, QStringLiteral("Geleert"));
        geleert.GerichtAnzahl = 0;
        s->ZufPreise[2] = 1.7;
        s->ZufPersonal[2] = 42;
        std::array<bool, kMaxFilialen> geschlossen{};
        geschlossen[1] = geschlossen[2] = true;

        ScriptedRandom rnd{0.0f, 0.0f, 0.0f};
        berechneZufriedenheitAbrechnung(*s, geschlossen, rnd);
        QCOMPARE(int(s->ZufEinrichtung[1]), 66);  // chairs alone count
        QCOMPARE(int(s->ZufPersonal[1]), 0);      // closed: left as it was
        QCOMPARE(s->ZufPreise[1], 1.7);
        QCOMPARE(s->ZufPreise[2], 1.7);  // emptied menu keeps the markup
        QCOMPARE(int(s->ZufPersonal[2]), 42);
        QCOMPARE(int(s->ZufEinrichtung[2]), 0);

        berechneZufriedenheitUebersicht(*s);
        QCOMPARE(int(s->ZufEinrichtung[1]), 0);  // no table, no furnishing score
        QCOMPARE(int(s->ZufPersonal[1]), 73);    // recomputed although closed
        QCOMPARE(s->ZufPreise[1], 99.0);         // the score, not the markup
        QCOMPARE(s->ZufPreise[2], 0.0);          // emptied menu
        QCOMPARE(int(s->ZufPersonal[2]), 0);     // nobody employed
        QCOMPARE(uebersichtGesamt(*s, 1), (73 + 0 + 198) / 4);
    }

    void menueNieZusammengestelltZaehltNull() {
        auto s = leeresSpiel();
        offeneFiliale(*s, QStringLiteral("Eins"));
        neueFiliale(*s, QStringLiteral("Zwei"));
        s->ZufPreise[1] = 3.0;
        std::array<bool, kMaxFilialen> geschlossen{};
        geschlossen[1] = true;
        ScriptedRandom rnd{0.0f, 0.0f};
        berechneZufriedenheitAbrechnung(*s, geschlossen, rnd);
        QCOMPARE(s->ZufPreise[1], 0.0);
    }

    void aushilfeKannUeber99() {
        auto s = leeresSpiel();
        Filiale& f = neueFiliale(*s, QStringLiteral("Eins"));
        stelleAn(f, QStringLiteral("Aushilfe"), 64, 64);
        stelleAn(f, QStringLiteral("Putzkraft"), 99, 99);  // an unknown job scores 0
        berechneZufriedenheitUebersicht(*s);
        QCOMPARE(int(s->ZufPersonal[0]), 64);
        f.AngestelltenAnzahl = 0;
        berechneZufriedenheitUebersicht(*s);
        QCOMPARE(int(s->ZufPersonal[0]), 128);
    }

    // A dish that costs nothing to buy cannot give a markup: the stored value
    // stays instead of becoming infinite.
    void einkaufNullLaesstPreisStehen() {
        auto s = leeresSpiel();
        Filiale& f = offeneFiliale(*s, QStringLiteral("Eins"));
        gericht(f, 0, 5, QStringLiteral("Wasser"));
        s->ZufPreise[0] = 1.95;
        ScriptedRandom rnd{0.0f};
        const double S = berechneZufriedenheitAbrechnung(*s, alleOffen(), rnd);
        QCOMPARE(s->ZufPreise[0], 1.95);
        QCOMPARE(S, (53 + 50) / 2.0);
        berechneZufriedenheitUebersicht(*s);
        QCOMPARE(s->ZufPreise[0], 1.95);
    }

    // Customers are 16-bit: a change past the limit is not applied; below
    // zero is allowed.
    void kundenBleibenImSechzehnBitBereich() {
        auto s = leeresSpiel();
        Filiale& voll = offeneFiliale(*s, QStringLiteral("Voll"), 0, 32760);
        Filiale& klein = offeneFiliale(*s, QStringLiteral("Klein"), 0, 5);
        voll.Gerichte[0].Verkauf = klein.Gerichte[0].Verkauf = 30;  // Pr 30: S 41.5, +4..+13
        ScriptedRandom rnd{0.95f, 0.0f};
        QCOMPARE(berechneZufriedenheitAbrechnung(*s, alleOffen(), rnd), 41.5);
        QCOMPARE(int(voll.Kunden), 32760);
        QCOMPARE(int(klein.Kunden), 9);

        // Weak staff and the first branch closed: S 24, customers fall.
        for (Filiale* f : {&voll, &klein}) {
            for (int j = 0; j < 3; ++j) {
                f->Angestellte[j].Kochen = f->Angestellte[j].Servieren = 5;
            }
        }
        std::array<bool, kMaxFilialen> geschlossen{};
        geschlossen[0] = true;
        ScriptedRandom schlecht{0.0f, 0.95f};
        QCOMPARE(berechneZufriedenheitAbrechnung(*s, geschlossen, schlecht), 24.0);
        QCOMPARE(int(voll.Kunden), 32760);
        QCOMPARE(int(klein.Kunden), 9 - 28);
    }
};

QTEST_GUILESS_MAIN(TestSatisfaction)
#include "test_satisfaction.moc"
