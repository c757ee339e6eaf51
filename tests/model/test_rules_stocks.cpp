// Stock page: buying and selling lots, the quantity dialog, the chart's points
// and the page's labels.
#include "gastrolux/model/catalogues.h"
#include "gastrolux/model/gamestate.h"
#include "gastrolux/model/rules_stocks.h"
#include "support/testsupport.h"

#include <QtTest>

using namespace gastrolux;
using gastrolux::test::RecordingHost;

namespace {

/// Sixteen companies; company 0 costs 69 on day 10 and 80 on day 11, company 1
/// costs 12.3456 throughout, the others climb one unit per step.
std::unique_ptr<GameState> spiel(double geld) {
    auto s = makeGameState();
    schreibeFirmen(*s);
    // AktienAnzahl is the last index, hence <=. With 20 + k + t a wrong day or a neighbouring
    // company changes the price: company 2 costs 32 on day 10 and 33 on day 11.
    for (int k = 0; k <= s->AktienAnzahl; ++k) {
        for (int t = 0; t < kKursTage; ++t) {
            s->Aktien[k].Kurs[t] = 20 + k + t;
        }
    }
    // The special prices must come after the loop, which would overwrite them.
    s->Aktien[0].Kurs[10] = 69;
    s->Aktien[0].Kurs[11] = 80;
    s->Aktien[1].Kurs.fill(12.3456);
    s->KursTag = 10;
    s->DepotAnzahl = -1;
    s->setGeld(geld);
    return s;
}

/// A dialog that the player confirms with `eingabe` typed into the box.
struct Dialog {
    // A null string leaves the box as it is, like a player who confirms the suggestion. An empty
    // string that is not null would replace the text.
    QString eingabe;
    int aufrufe = 0;
    QStringList gesehen;  ///< box text when the dialog opened
    // Starts as true, so a check for the stopped clock also fails when the dialog never opened.
    bool uhrLiefImDialog = true;

    MengenDialog fuer(RecordingHost& host) {
        // The returned function holds a pointer to this Dialog and a reference to host, so both
        // must outlive it.
        return [this, &host](QString& box) {
            ++aufrufe;
            gesehen << box;
            uhrLiefImDialog = host.laeuft;
            host.log << QStringLiteral("dialog");
            if (!eingabe.isNull()) {
                box = eingabe;
            }
        };
    }
};

}  // namespace

// An AktienSeite carries the page's selection and the quantity text from call to call. Buying
// needs a selected company and leaves the new lot selected; selling needs a selected lot and
// leaves a company selected. Tests that buy repeatedly must therefore choose the company again.
class TestRulesStocks : public QObject {
    Q_OBJECT

private slots:
    void kaufenUndVerkaufen();
    void zweimalKaufenGibtZweiPosten();
    void abbrechenAendertNichts();
    void geldReicht_data();
    void geldReicht();
    void ersterVonDreiVerkauft();
    void menge_data();
    void menge();
    void kaufenOhneFirma_data();
    void kaufenOhneFirma();
    void hoechstens100Posten();
    void kursverlauf();
    void kursverlaufAmEndeDerGeschichte();
    void anzeigeOhneAuswahl();
};

void TestRulesStocks::kaufenUndVerkaufen() {
    auto s = spiel(6000);
    RecordingHost host;
    AktienSeite seite;
    firmaGewaehlt(seite, 0);
    Dialog dialog;  // confirms the "50" in the box

    QVERIFY(aktienKaufen(*s, seite, host, dialog.fuer(host)));
    // The clock stands still only while the dialog is open; the bank display is told after it runs
    // again.
    QCOMPARE(host.log, (QStringList{"uhrStopp", "dialog", "uhrStart", "geaendert:Bank"}));
    QVERIFY(!dialog.uhrLiefImDialog);
    QVERIFY(host.meldungen.isEmpty());
    // 6000 - 50 * 69 = 2550.
    QCOMPARE(s->geld(), 2550.0);
    QCOMPARE(int(s->DepotAnzahl), 0);
    QCOMPARE(s->Depot[0].Anzahl, 50);
    QCOMPARE(int(s->Depot[0].AktieNr), 0);
    QCOMPARE(s->Depot[0].Kaufkurs, 69.0);
    // The page moves to the new lot, which is why buying is off and selling on in the display
    // below.
    QCOMPARE(seite.auswahl, AktienAuswahl::Posten);
    QCOMPARE(seite.posten, 0);
    QCOMPARE(seite.mengeText, QStringLiteral("50"));

    AktienAnzeige a = aktienAnzeige(*s, seite);
    QCOMPARE(a.titel, QStringLiteral("Deimler-Chreisler AG"));
    QCOMPARE(a.besitz, QStringLiteral("Aktien der Firma in ihrem Besitz: 50"));
    QCOMPARE(a.einkauf, QStringLiteral("Einkaufspreis 69 €"));
    QCOMPARE(a.kurs, QStringLiteral("Aktueller Kurs: 69 €"));
    QVERIFY(!a.kaufen);
    QVERIFY(a.verkaufen);

    s->KursTag = 11;
    // Only the current price follows KursTag; the lot keeps the price it was bought at.
    QCOMPARE(aktienAnzeige(*s, seite).kurs, QStringLiteral("Aktueller Kurs: 80 €"));
    host.log.clear();
    // The message comes before the money.
    const double vorher = s->geld();
    double geldBeiMeldung = 0;
    host.beiMeldung = [&](const QString&) { geldBeiMeldung = s->geld(); };
    QVERIFY(aktienVerkaufen(*s, seite, host));
    QCOMPARE(host.log,
             (QStringList{"meldung: Die Aktien wurden für 4000 $ verkauft!", "geaendert:Bank"}));
    QCOMPARE(geldBeiMeldung, vorher);
    // The sale uses the price of day 11: 2550 + 50 * 80 = 6550.
    QCOMPARE(s->geld(), 6550.0);
    QCOMPARE(int(s->DepotAnzahl), -1);
    QVERIFY(postenListe(*s).isEmpty());
    QCOMPARE(seite.auswahl, AktienAuswahl::Firma);
    QCOMPARE(seite.firma, 0);
    a = aktienAnzeige(*s, seite);
    QVERIFY(a.kaufen);
    QVERIFY(!a.verkaufen);
    QVERIFY(a.besitz.isEmpty());
    QVERIFY(a.einkauf.isEmpty());
}

void TestRulesStocks::zweimalKaufenGibtZweiPosten() {
    auto s = spiel(6000);
    RecordingHost host;
    AktienSeite seite;
    firmaGewaehlt(seite, 2);
    Dialog dialog;
    dialog.eingabe = QStringLiteral("20");
    QVERIFY(aktienKaufen(*s, seite, host, dialog.fuer(host)));
    firmaGewaehlt(seite, 2);
    s->KursTag = 11;
    QVERIFY(aktienKaufen(*s, seite, host, dialog.fuer(host)));

    // The box keeps the last quantity for the next purchase.
    QCOMPARE(dialog.gesehen, (QStringList{"50", "20"}));
    QCOMPARE(postenListe(*s), (QStringList{"Germanen Bank", "Germanen Bank"}));
    QCOMPARE(s->Depot[0].Kaufkurs, 32.0);
    QCOMPARE(s->Depot[1].Kaufkurs, 33.0);
    // 20 shares cost 20 * 32 = 640 on day 10 and 20 * 33 = 660 on day 11. Lots of the same company
    // are not merged, so each keeps its own purchase price.
    QCOMPARE(s->geld(), 6000.0 - 640 - 660);
    QCOMPARE(seite.posten, 1);
}

void TestRulesStocks::abbrechenAendertNichts() {
    auto s = spiel(6000);
    RecordingHost host;
    AktienSeite seite;
    seite.mengeText = QStringLiteral("30");
    firmaGewaehlt(seite, 0);
    Dialog dialog;
    // The cancel marker arrives through the same box text as a quantity, so the rule has to
    // recognise it before reading a number.
    dialog.eingabe = kAbbruchMenge;
    QVERIFY(!aktienKaufen(*s, seite, host, dialog.fuer(host)));
    QCOMPARE(host.log, (QStringList{"uhrStopp", "dialog", "uhrStart"}));
    QCOMPARE(s->geld(), 6000.0);
    QCOMPARE(int(s->DepotAnzahl), -1);
    QCOMPARE(seite.auswahl, AktienAuswahl::Firma);
    // Cancelling puts back the default of 50, not the 30 that stood there before.
    QCOMPARE(seite.mengeText, QStringLiteral("50"));

    // Null again, so the dialog confirms what it finds and the purchase goes through with 50.
    dialog.eingabe = QString();
    QVERIFY(aktienKaufen(*s, seite, host, dialog.fuer(host)));
    QCOMPARE(dialog.gesehen.last(), QStringLiteral("50"));
}

void TestRulesStocks::geldReicht_data() {
    QTest::addColumn<double>("geld");
    QTest::addColumn<bool>("gekauft");
    QTest::addColumn<double>("danach");
    QTest::newRow("genau passend") << 3450.0 << true << 0.0;
    // The purchase costs 50 * 69 = 3450. The remaining 0.75 is dropped, because only whole dollars
    // are kept after buying; a refused purchase leaves the cents untouched, as the next row shows.
    QTest::newRow("Cent übrig verfällt") << 3450.75 << true << 0.0;
    QTest::newRow("ein Cent zu wenig") << 3449.99 << false << 3449.99;
    QTest::newRow("im Minus") << -20.0 << false << -20.0;
}

void TestRulesStocks::geldReicht() {
    QFETCH(double, geld);
    QFETCH(bool, gekauft);
    QFETCH(double, danach);
    auto s = spiel(geld);
    RecordingHost host;
    AktienSeite seite;
    firmaGewaehlt(seite, 0);
    Dialog dialog;
    QCOMPARE(aktienKaufen(*s, seite, host, dialog.fuer(host)), gekauft);
    QCOMPARE(s->geld(), danach);
    QCOMPARE(int(s->DepotAnzahl), gekauft ? 0 : -1);
    QCOMPARE(host.meldungen,
             gekauft ? QStringList{} : QStringList{QStringLiteral("Sie haben nicht genug Geld!")});
    QCOMPARE(seite.auswahl, gekauft ? AktienAuswahl::Posten : AktienAuswahl::Firma);
}

void TestRulesStocks::ersterVonDreiVerkauft() {
    auto s = spiel(100.9);
    s->DepotAnzahl = 2;
    // The values are quantity, company and purchase price. The purchase price of 10 plays no part
    // in the sale, which uses today's 12.3456.
    s->Depot[0] = {3, 1, 10.0};
    s->Depot[1] = {10, 4, 30.0};
    s->Depot[2] = {20, 7, 40.0};
    RecordingHost host;
    AktienSeite seite;
    postenGewaehlt(seite, 0);

    QVERIFY(aktienVerkaufen(*s, seite, host));
    // 3 * 12.3456 = 37.0368; the whole dollars of money plus value are kept.
    QCOMPARE(host.meldungen, QStringList{"Die Aktien wurden für 37,04 $ verkauft!"});
    // 100.9 + 37.0368 = 137.9368, cut to 137. The message, in contrast, rounds the value to 37,04.
    QCOMPARE(s->geld(), 137.0);
    QCOMPARE(int(s->DepotAnzahl), 1);
    // The later lots move up one slot each and keep their order.
    QCOMPARE(s->Depot[0].Anzahl, 10);
    QCOMPARE(int(s->Depot[0].AktieNr), 4);
    QCOMPARE(s->Depot[1].Anzahl, 20);
    QCOMPARE(int(s->Depot[1].AktieNr), 7);
    QCOMPARE(postenListe(*s), (QStringList{"Manesman AG", "Pro8"}));
    QCOMPARE(seite.auswahl, AktienAuswahl::Firma);
    // The sold lot belonged to company 1, yet the page now shows company 0.
    QCOMPARE(seite.firma, 0);

    // Nothing to sell once no lot is chosen.
    QVERIFY(!aktienVerkaufen(*s, seite, host));
    QCOMPARE(int(s->DepotAnzahl), 1);
}

void TestRulesStocks::menge_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("gueltig");
    QTest::addColumn<QString>("kosten");  // at 69 per share
    QTest::newRow("50") << "50" << true << "Kosten: 3450 €";
    // The comma is the decimal sign; 12,7 becomes 12 shares, and 12 * 69 = 828.
    QTest::newRow("Bruch wird abgeschnitten") << "12,7" << true << "Kosten: 828 €";
    QTest::newRow("Leerzeichen") << " 7 " << true << "Kosten: 483 €";
    QTest::newRow("Text") << "viele" << false << "";
    QTest::newRow("leer") << "" << false << "";
    QTest::newRow("null") << "0" << false << "";
    // Cut to whole shares this is 0, so it is refused like a typed 0.
    QTest::newRow("halbe Aktie") << "0,5" << false << "";
    QTest::newRow("negativ") << "-3" << false << "";
    QTest::newRow("minus eins getippt") << "-1" << false << "";
    // Above 2147483647, the largest value of a 32-bit int.
    QTest::newRow("zu groß für einen Posten") << "3000000000" << false << "";
}

void TestRulesStocks::menge() {
    QFETCH(QString, text);
    QFETCH(bool, gueltig);
    QFETCH(QString, kosten);
    // No money at all: neither the check of the input nor the cost text depends on the balance.
    auto s = spiel(0);
    RecordingHost host;
    QCOMPARE(aktienDialogBestaetigen(text, host), gueltig);
    QCOMPARE(host.meldungen,
             gueltig ? QStringList{} : QStringList{"Ungültige Eingabe! Geben Sie eine Zahl ein!"});
    // The cost text stays empty for exactly the inputs that the dialog refuses.
    QCOMPARE(aktienKostenText(*s, 0, text), kosten);
}

void TestRulesStocks::kaufenOhneFirma_data() {
    QTest::addColumn<int>("auswahl");
    // The enum travels as int, a type that test columns take without registration, and is cast
    // back in the test.
    QTest::newRow("nichts gewählt") << int(AktienAuswahl::Nichts);
    QTest::newRow("Posten gewählt") << int(AktienAuswahl::Posten);
}

void TestRulesStocks::kaufenOhneFirma() {
    QFETCH(int, auswahl);
    auto s = spiel(6000);
    // One lot exists, so the row with a selected lot points at a real entry.
    s->DepotAnzahl = 0;
    s->Depot[0] = {5, 3, 150.0};
    RecordingHost host;
    AktienSeite seite;
    seite.auswahl = AktienAuswahl(auswahl);
    Dialog dialog;
    QVERIFY(!aktienKaufen(*s, seite, host, dialog.fuer(host)));
    // The refusal comes before the dialog, so the clock is not stopped either.
    QCOMPARE(dialog.aufrufe, 0);
    QCOMPARE(host.meldungen.size(), 1);
    QVERIFY(host.meldungen[0].contains(QStringLiteral("Sonstige Aktien")));
    QVERIFY(!host.log.contains("uhrStopp"));
    QCOMPARE(int(s->DepotAnzahl), 0);
    QCOMPARE(s->geld(), 6000.0);
}

void TestRulesStocks::hoechstens100Posten() {
    auto s = spiel(1e6);
    // Leaves one free slot; the first purchase takes it and brings the index to kMaxDepot - 1, a
    // full depot.
    s->DepotAnzahl = kMaxDepot - 2;
    RecordingHost host;
    AktienSeite seite;
    firmaGewaehlt(seite, 0);
    Dialog dialog;
    QVERIFY(aktienKaufen(*s, seite, host, dialog.fuer(host)));
    QCOMPARE(int(s->DepotAnzahl), kMaxDepot - 1);

    firmaGewaehlt(seite, 0);
    const double geld = s->geld();
    QVERIFY(!aktienKaufen(*s, seite, host, dialog.fuer(host)));
    // Still the one call from the first purchase: a full depot is reported before the dialog
    // opens. With a million in the account, money cannot be the reason.
    QCOMPARE(dialog.aufrufe, 1);
    QCOMPARE(host.meldungen.size(), 1);
    QVERIFY(host.meldungen[0].contains(QStringLiteral("100")));
    QCOMPARE(int(s->DepotAnzahl), kMaxDepot - 1);
    QCOMPARE(s->geld(), geld);
}

void TestRulesStocks::kursverlauf() {
    auto s = spiel(0);
    s->KursTag = 10;
    // Eleven points cover the ten days before KursTag and the day itself, here days 0 to 10, with
    // today at index 10.
    const auto punkte = kursPunkte(*s, 3);
    for (int i = 0; i <= 10; ++i) {
        QCOMPARE(punkte[i].x(), 50.0 + 45 * i);
        // Screen y grows downwards, so a higher price gives a smaller y. Company 3 costs 23 + i on
        // day i, which puts the first point at 302.
        QCOMPARE(punkte[i].y(), 325.0 - (23 + i));
    }
    // The price step moves the curve one step to the left.
    s->KursTag = 11;
    const auto weiter = kursPunkte(*s, 3);
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(weiter[i].y(), punkte[i + 1].y());
    }
    QCOMPARE(weiter[10].y(), 325.0 - 34);
}

void TestRulesStocks::kursverlaufAmEndeDerGeschichte() {
    auto s = spiel(0);
    s->KursTag = 999;
    auto punkte = kursPunkte(*s, 15);
    // The window runs from day 989 to day 999, the last one with a price.
    QCOMPARE(punkte[0].y(), 325.0 - (35 + 989));
    QCOMPARE(punkte[10].y(), 325.0 - (35 + 999));

    // Past the end the last price stays on the chart and the labels.
    s->KursTag = 1003;
    punkte = kursPunkte(*s, 15);
    // The window would be days 993 to 1003. Point 5 is day 998, point 6 is day 999, and the points
    // after it repeat the price of day 999.
    QCOMPARE(punkte[5].y(), 325.0 - (35 + 998));
    QCOMPARE(punkte[6].y(), 325.0 - (35 + 999));
    QCOMPARE(punkte[10].y(), 325.0 - (35 + 999));
    QCOMPARE(kursHeute(*s, 15), 35.0 + 999);
    // 2 * (35 + 999) = 2068, so the cost uses the same last price as the chart.
    QCOMPARE(aktienKostenText(*s, 15, "2"), QStringLiteral("Kosten: 2068 €"));
}

void TestRulesStocks::anzeigeOhneAuswahl() {
    auto s = spiel(0);
    AktienSeite seite;
    AktienAnzeige a = aktienAnzeige(*s, seite);
    QCOMPARE(a.chartFirma, -1);
    QVERIFY(a.titel.isEmpty());
    QVERIFY(a.kurs.isEmpty());
    // Buying is offered even with nothing selected; aktienKaufen then answers with a message, as
    // kaufenOhneFirma checks.
    QVERIFY(a.kaufen);
    QVERIFY(!a.verkaufen);

    firmaGewaehlt(seite, 1);
    a = aktienAnzeige(*s, seite);
    QCOMPARE(a.chartFirma, 1);
    QCOMPARE(a.titel, QStringLiteral("X-Online"));
    // 12.3456 is rounded to two decimals for display only; sales calculate with the full price.
    QCOMPARE(a.kurs, QStringLiteral("Aktueller Kurs: 12,35 €"));
    QVERIFY(a.besitz.isEmpty());
    QCOMPARE(firmenListe(*s).size(), 16);
    QCOMPARE(firmenListe(*s).last(), QStringLiteral("China World Entertainment"));
}

QTEST_GUILESS_MAIN(TestRulesStocks)
#include "test_rules_stocks.moc"
