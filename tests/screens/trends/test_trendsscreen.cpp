// The trends screen as the player meets it: the "In" and "Out" lists in
// catalogue order, following every month change whether shown or hidden.
#include "gastrolux/screens/trends/trendsscreen.h"
#include "screens/business/englishcheck.h"
#include "screens/businesstest.h"

#include <QLabel>

using namespace gastrolux;
using namespace gastrolux::test;

namespace {

struct Listen {
    QStringList in, out;
};

/// What the eight labels show.
Listen angezeigt(QWidget* seite) {
    Listen l;
    for (const char* n : {"Label3", "Label4", "Label5", "Label6"}) {
        l.in << kind<QLabel>(seite, n)->text();
    }
    for (const char* n : {"Label8", "Label9", "Label10", "Label11"}) {
        l.out << kind<QLabel>(seite, n)->text();
    }
    return l;
}

/// The marked recipes, walked in catalogue order.
Listen markiert(const GameState& s) {
    Listen l;
    for (int i = 0; i < s.RezepteAnzahl; ++i) {
        if (s.Rezepte[i].Trend == QStringLiteral("In")) {
            l.in << s.Rezepte[i].Name;
        } else if (s.Rezepte[i].Trend == QStringLiteral("Out")) {
            l.out << s.Rezepte[i].Name;
        }
    }
    return l;
}

/// Month ends until the marks have moved (six draws may all miss a mark).
void bisSichEtwasAendert(LaufendesSpiel& spiel) {
    const Listen vorher = markiert(*spiel.s);
    for (int n = 0; n < 6; ++n) {
        monatsende(spiel);
        const Listen jetzt = markiert(*spiel.s);
        if (jetzt.in != vorher.in || jetzt.out != vorher.out) {
            return;
        }
    }
    QFAIL("the trends never moved");
}

}  // namespace

class TestTrendsScreen : public QObject {
    Q_OBJECT

private slots:
    void zeigtDieListenInKatalogfolge();
    void folgtDemMonatswechsel();
    void aufEnglisch();
};

void TestTrendsScreen::zeigtDieListenInKatalogfolge() {
    LaufendesSpiel spiel;
    gibFilialen(*spiel.s, 1);
    spiel.w->menuKlick(6);
    auto* seite = seiteAls<TrendsScreen>(spiel, Ansicht::Trends);
    QVERIFY(seite->isVisible());
    QVERIFY(leereAnsicht(*spiel.w)->isHidden());
    QCOMPARE(seite->geometry(), QRect(61, 88, 559, 480));
    QCOMPARE(kind<QLabel>(seite, "Label1")->text(), QStringLiteral("Aktuelle Trends der Gäste:"));
    QCOMPARE(kind<QLabel>(seite, "Label2")->text(), QStringLiteral("Rezepte die 'In' sind:"));
    QCOMPARE(kind<QLabel>(seite, "Label7")->text(), QStringLiteral("Rezepte die 'Out' sind:"));

    // Put the marks in an order in which drawing and catalogue order differ.
    for (int i = 0; i < spiel.s->RezepteAnzahl; ++i) {
        spiel.s->Rezepte[i].Trend.clear();
    }
    for (int i : {17, 2, 9, 5}) {
        spiel.s->Rezepte[i].Trend = QStringLiteral("In");
    }
    for (int i : {19, 0, 11, 3}) {
        spiel.s->Rezepte[i].Trend = QStringLiteral("Out");
    }
    seite->aktualisieren();
    const Listen l = angezeigt(seite);
    QCOMPARE(l.in, (QStringList{QStringLiteral("Lachsfilet mit Kartoffelsalat"),
                                QStringLiteral("Pommes Fites mit Ketchup"),
                                QStringLiteral("Bratkartoffeln mit Spiegelei"),
                                QStringLiteral("Scampi mit anderen Meeresfrüchten")}));
    QCOMPARE(l.out,
             (QStringList{QStringLiteral("Schnitzel mit Kartoffelsalat"),
                          QStringLiteral("Zwiebelrostbraten mit Nudeln"),
                          QStringLiteral("Hähnchen mit Reis"), QStringLiteral("Halbes Hähnchen")}));
    foto(spiel.w.get(), QStringLiteral("trends"));
}

void TestTrendsScreen::folgtDemMonatswechsel() {
    LaufendesSpiel spiel;
    gibFilialen(*spiel.s, 1);
    spiel.w->menuKlick(6);
    auto* seite = seiteAls<TrendsScreen>(spiel, Ansicht::Trends);

    // Shown: the labels follow the new marks at the month change.
    bisSichEtwasAendert(spiel);
    QVERIFY(seite->isVisible());
    Listen soll = markiert(*spiel.s);
    QCOMPARE(soll.in.size(), 4);
    QCOMPARE(soll.out.size(), 4);
    QCOMPARE(angezeigt(seite).in, soll.in);
    QCOMPARE(angezeigt(seite).out, soll.out);

    // Hidden: still computed, and shown when the screen is opened again.
    spiel.w->menuKlick(0);
    QVERIFY(seite->isHidden());
    const Listen alt = angezeigt(seite);
    bisSichEtwasAendert(spiel);
    spiel.w->menuKlick(6);
    soll = markiert(*spiel.s);
    QVERIFY(alt.in != soll.in || alt.out != soll.out);
    QCOMPARE(angezeigt(seite).in, soll.in);
    QCOMPARE(angezeigt(seite).out, soll.out);
}

void TestTrendsScreen::aufEnglisch() {
    AufEnglisch en;
    QVERIFY(en.geladen);
    LaufendesSpiel spiel;
    gibFilialen(*spiel.s, 1);
    spiel.w->menuKlick(6);
    auto* seite = seiteAls<TrendsScreen>(spiel, Ansicht::Trends);
    QCOMPARE(kind<QLabel>(seite, "Label2")->text(), QStringLiteral("Recipes that are 'in':"));
    // The recipes are the catalogue's.
    KEIN_DEUTSCH(seite,
                 namen(QStringLiteral("Label"), 3, 6) + namen(QStringLiteral("Label"), 8, 11));
    foto(spiel.w.get(), QStringLiteral("en-trends"));
}

QTEST_MAIN(TestTrendsScreen)
#include "test_trendsscreen.moc"
