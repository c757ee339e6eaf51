// Branch overview: the shown lines and values of the current branch and
// buying a rented branch's house afterwards.
#include "gastrolux/model/gamestate.h"
#include "gastrolux/model/rules_overview.h"
#include "support/testsupport.h"

#include <QtTest>

using namespace gastrolux;
using gastrolux::test::RecordingHost;

namespace {

// Fills just the job and the two skills; other fields keep their defaults. The job is plain text
// and has to match the words the rules look for, such as "Koch" or "Service".
Angestellter angestellter(const char* beruf, int kochen, int servieren) {
    Angestellter a;
    a.Beruf = QString::fromUtf8(beruf);
    a.Kochen = static_cast<int16_t>(kochen);
    a.Servieren = static_cast<int16_t>(servieren);
    return a;
}

/// Two branches; the current one (index 1), "Zur Linde" in house 7 with a rent
/// of 1200 $ and a price of 65402 $, has a cook (80), a waiter (70) and an
/// Aushilfe (40 + 30), two one-star tables with eight chairs and one dish at
/// 12 $ bought for 6.36 $.
std::unique_ptr<GameState> spiel(double geld) {
    auto s = makeGameState();
    s->setGeld(geld);
    s->FilialenAnzahl = 1;
    s->AktFiliale = 1;
    s->LagerAnzahl = -1;
    s->Filialen[0].Name = QStringLiteral("Am Markt");
    s->Filialen[0].HausNr = 3;
    // AngestelltenAnzahl is the highest index in use, so -1 is a branch without staff and the 2
    // further down covers three employees.
    s->Filialen[0].AngestelltenAnzahl = -1;
    Filiale& f = s->Filialen[1];
    f.Name = QStringLiteral("Zur Linde");
    f.HausNr = 7;
    f.AngestelltenAnzahl = 2;
    f.Angestellte[0] = angestellter("Koch", 80, 10);
    f.Angestellte[1] = angestellter("Service", 10, 70);
    f.Angestellte[2] = angestellter("Aushilfe", 40, 30);
    // Tables, chairs and dishes are real counts, unlike the employees above: 2 means the entries 0
    // and 1.
    f.TischAnzahl = 2;
    for (int i = 0; i < 2; ++i) {
        f.Tische[i].Qualitaet = 1;
        f.Tische[i].Plaetze = 4;
    }
    // Eight chairs match the two tables with four places each, so neither tables nor chairs are in
    // surplus.
    f.StuhlAnzahl = 8;
    for (int i = 0; i < 8; ++i) {
        f.Stuehle[i].Qualitaet = 1;
    }
    f.GerichtAnzahl = 1;
    f.Gerichte[0] = {QStringLiteral("Schnitzel mit Kartoffelsalat"), 6.36, 12, QString()};
    f.GaesteMonat = 825;
    f.Umsatz = 4012;
    // Houses are found through the branch's HausNr, here 7, and not through the branch's own index
    // 1.
    s->Haeuser[7].Miete = 1200;
    s->Haeuser[7].Kaufpreis = 65402;
    // The other branch's house gets different figures, so reading or changing the wrong house
    // shows up in the checks.
    s->Haeuser[3].Miete = 900;
    s->Haeuser[3].Kaufpreis = 40000;
    return s;
}

}  // namespace

class TestRulesOverview : public QObject {
    Q_OBJECT

private slots:
    void aktivierungUndAnzeige();
    void werteDerAbrechnungBisZurAktivierung();
    void personalZeilen_data();
    void personalZeilen();
    void lagerZeile();
    void nachtraeglichKaufenMitGenauDemGeld();
    void nachtraeglichKaufenZuWenigGeld();
};

void TestRulesOverview::aktivierungUndAnzeige() {
    auto s = spiel(6000);
    // Activating computes the satisfaction values, and uebersichtDaten then shows what is stored.
    // Without this call the panel would show the values left from before.
    uebersichtAktivieren(*s);
    const UebersichtDaten d = uebersichtDaten(*s);

    QCOMPARE(d.ueberschrift, QStringLiteral("Übersicht von Zur Linde"));
    QCOMPARE(d.zufriedenheitUeberschrift, QStringLiteral("Zufriedenheit der Gäste von Zur Linde"));
    QCOMPARE(d.miete, QStringLiteral("Miete: 1200 $"));
    QCOMPARE(d.kaufpreis, QStringLiteral("Kaufpreis: 65402 $"));
    QVERIFY(d.nachtraeglichKaufen);
    QCOMPARE(d.bedienungen, QStringLiteral("1 Bedienung(en)"));
    QCOMPARE(d.koeche, QStringLiteral("1 Koch"));
    QCOMPARE(d.aushilfen, QStringLiteral("1 Aushilfe(n)"));
    QCOMPARE(d.lager, QStringLiteral("Kein Lager zugeteilt"));
    // The 73 agrees with the mean of the skills that count for each job: 80 for the cook, 70 for
    // the waiter and 40 + 30 for the Aushilfe give 220 / 3 = 73.3, cut to 73.
    QCOMPARE(d.personal.wert, QStringLiteral("73"));
    // A bar is twice as wide as its value, so 73 gives 146; the other three bars follow the same
    // rule.
    QCOMPARE(d.personal.breite, 146);
    QCOMPARE(d.einrichtung.wert, QStringLiteral("33"));
    QCOMPARE(d.einrichtung.breite, 66);
    QCOMPARE(d.preise.wert, QStringLiteral("65"));
    QCOMPARE(d.preise.breite, 130);
    // The price value weighs twice in the total: (73 + 33 + 2 * 65) / 4 = 236 / 4 = 59.
    QCOMPARE(d.gesamt.wert, QStringLiteral("59"));
    QCOMPARE(d.gesamt.breite, 118);
    QCOMPARE(d.gaeste, QStringLiteral("Gäste im letzten Monat : 825"));
    QCOMPARE(d.einnahmen, QStringLiteral("Einnahmen im letzten Monat : 4012$"));

    // The branch without staff, furniture or menu was recomputed as well.
    QCOMPARE(int(s->ZufPersonal[0]), 0);
    QCOMPARE(s->ZufPreise[0], 0.0);
}

void TestRulesOverview::werteDerAbrechnungBisZurAktivierung() {
    // A settlement left the markup in ZufPreise: shown as it stands until the
    // overview is activated again.
    auto s = spiel(6000);
    s->ZufPersonal[1] = 73;
    s->ZufEinrichtung[1] = 33;
    // This is the markup of the single dish, 12 / 6.36 = 1.8868 when rounded, and so on a quite
    // different scale from the 65 that activating computes.
    s->ZufPreise[1] = 1.8868;
    UebersichtDaten d = uebersichtDaten(*s);
    // The value is shown with its fraction and a decimal comma, without being cut to a whole
    // number.
    QCOMPARE(d.preise.wert, QStringLiteral("1,8868"));
    // Twice 1.8868 is 3.77, and the width is rounded to 4. The total below uses 3 for the same
    // product, so the two must not share one rounding.
    QCOMPARE(d.preise.breite, 4);
    QCOMPARE(d.gesamt.wert, QStringLiteral("27"));  // Int((73 + 33 + 3) / 4)

    // Staff and furniture come out at 73 and 33 again, so the total rises from 27 to 59 through
    // the price value alone.
    uebersichtAktivieren(*s);
    d = uebersichtDaten(*s);
    QCOMPARE(d.preise.wert, QStringLiteral("65"));
    QCOMPARE(d.gesamt.wert, QStringLiteral("59"));
}

void TestRulesOverview::personalZeilen_data() {
    QTest::addColumn<QStringList>("berufe");
    QTest::addColumn<QStringList>("zeilen");
    // Only the cooks have separate words for one and several: exactly one gives "Koch", while 0
    // and 2 give "Köche". The other two lines keep their bracketed ending for each number.
    QTest::newRow("ein Koch, zwei Bedienungen")
        << QStringList{"Service", "Koch", "Service"}
        << QStringList{"2 Bedienung(en)", "1 Koch", "0 Aushilfe(n)"};
    QTest::newRow("kein Personal")
        << QStringList{} << QStringList{"0 Bedienung(en)", "0 Köche", "0 Aushilfe(n)"};
    QTest::newRow("zwei Köche") << QStringList{"Koch", "Aushilfe", "Koch", "Aushilfe"}
                                << QStringList{"0 Bedienung(en)", "2 Köche", "2 Aushilfe(n)"};
}

void TestRulesOverview::personalZeilen() {
    QFETCH(QStringList, berufe);
    QFETCH(QStringList, zeilen);
    auto s = spiel(6000);
    Filiale& f = s->Filialen[1];
    // Turns the length into the highest index: four jobs give 3 and an empty list gives -1, the
    // value for no staff.
    f.AngestelltenAnzahl = static_cast<int16_t>(berufe.size() - 1);
    for (int j = 0; j < berufe.size(); ++j) {
        f.Angestellte[j].Beruf = berufe[j];
    }
    // Leftovers behind the last employee do not count.
    f.Angestellte[berufe.size()].Beruf = QStringLiteral("Koch");
    // No activation is needed first, because the staff lines are counted from the employees at the
    // moment of the call.
    const UebersichtDaten d = uebersichtDaten(*s);
    QCOMPARE((QStringList{d.bedienungen, d.koeche, d.aushilfen}), zeilen);
}

void TestRulesOverview::lagerZeile() {
    auto s = spiel(6000);
    // Slots 0 to 2 are live. Two of them serve branch 1, and the later one, Südlager in slot 2, is
    // the one shown. The old entry in slot 3 also names branch 1 and would win if the search ran
    // one slot too far.
    s->LagerAnzahl = 2;
    s->Lagerhaeuser[0] = {11, QStringLiteral("Nordlager"), 1};
    s->Lagerhaeuser[1] = {12, QStringLiteral("Ostlager"), 0};
    s->Lagerhaeuser[2] = {13, QStringLiteral("Südlager"), 1};
    s->Lagerhaeuser[3] = {14, QStringLiteral("Alter Eintrag"), 1};  // not a live warehouse
    QCOMPARE(uebersichtDaten(*s).lager, QStringLiteral("Zugeteiltes Lager: Südlager"));

    s->AktFiliale = 0;
    QCOMPARE(uebersichtDaten(*s).lager, QStringLiteral("Zugeteiltes Lager: Ostlager"));
    // -1 marks a warehouse that is assigned to no branch. It stays in the table but must no longer
    // appear for branch 0.
    s->Lagerhaeuser[1].FilialeNr = -1;
    QCOMPARE(uebersichtDaten(*s).lager, QStringLiteral("Kein Lager zugeteilt"));
}

void TestRulesOverview::nachtraeglichKaufenMitGenauDemGeld() {
    auto s = spiel(65402);
    RecordingHost host;
    // An impossible amount, so the check below also fails if no message arrives.
    double geldBeiMeldung = -1;
    host.beiMeldung = [&](const QString&) { geldBeiMeldung = s->geld(); };

    QVERIFY(nachtraeglichKaufen(*s, host));
    QCOMPARE(host.meldungen, QStringList{"Sie haben die Filiale gekauft"});
    QCOMPARE(geldBeiMeldung, 0.0);  // the message follows the purchase
    QCOMPARE(s->geld(), 0.0);
    // A rent of 0 is what marks a house as bought. The changed rent line, the hidden button and
    // the refusal of a second purchase go with it.
    QCOMPARE(s->Haeuser[7].Miete, 0);
    QCOMPARE(s->Haeuser[3].Miete, 900);
    const UebersichtDaten d = uebersichtDaten(*s);
    QCOMPARE(d.miete, QStringLiteral("Sie haben diese Filiale gekauft"));
    QCOMPARE(d.kaufpreis, QStringLiteral("Kaufpreis: 65402 $"));
    QVERIFY(!d.nachtraeglichKaufen);

    // Bought is bought: pressing again charges nothing.
    s->setGeld(70000);
    // 70000 $ would cover the price again, so this refusal cannot come from a lack of money. It is
    // also silent: the message count stays at 1.
    QVERIFY(!nachtraeglichKaufen(*s, host));
    QCOMPARE(s->geld(), 70000.0);
    QCOMPARE(host.meldungen.size(), 1);
}

void TestRulesOverview::nachtraeglichKaufenZuWenigGeld() {
    // Half a dollar short. Rounded to whole dollars the amount would reach the price of 65402, so
    // the comparison has to use the exact money.
    auto s = spiel(65401.5);
    RecordingHost host;
    QVERIFY(!nachtraeglichKaufen(*s, host));
    QCOMPARE(host.meldungen, QStringList{"Sie haben zuwenig Geld um die Filiale zu kaufen!"});
    QCOMPARE(s->geld(), 65401.5);
    QCOMPARE(s->Haeuser[7].Miete, 1200);
    QVERIFY(uebersichtDaten(*s).nachtraeglichKaufen);
}

QTEST_GUILESS_MAIN(TestRulesOverview)
#include "test_rules_overview.moc"
