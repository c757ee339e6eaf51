// The trend computation in its first and its later form, with scripted draws.
#include "gastrolux/model/catalogues.h"
#include "gastrolux/model/trends.h"
#include "support/testsupport.h"

#include <QtTest>

using namespace gastrolux;
using gastrolux::test::ScriptedRandom;
using gastrolux::test::SeededRandom;

namespace {

std::unique_ptr<GameState> mitRezepten() {
    auto s = makeGameState();
    schreibeRezepte(*s);
    return s;
}

QList<int> mitMarke(const GameState& s, const QString& marke) {
    QList<int> l;
    for (int i = 0; i < s.RezepteAnzahl; ++i) {
        if (s.Rezepte[i].Trend == marke) {
            l << i;
        }
    }
    return l;
}

void ziehe(ScriptedRandom& rnd, std::initializer_list<int> indizes) {
    for (int k : indizes) {
        rnd.pushInt(k, 20);
    }
}

}  // namespace

class TestTrends : public QObject {
    Q_OBJECT

private slots:
    void ersteBerechnung() {
        auto s = mitRezepten();
        ScriptedRandom rnd;
        ziehe(rnd, {3, 3, 5, 0, 19});  // "In": the second 3 hits a marked recipe
        ziehe(rnd, {5, 7, 8, 9, 10});  // "Out": 5 is already "In"
        Berechne(*s, rnd);
        QCOMPARE(rnd.uebrig(), 0);
        QVERIFY(!rnd.erschoepft());
        QCOMPARE(mitMarke(*s, QStringLiteral("In")), (QList<int>{0, 3, 5, 19}));
        QCOMPARE(mitMarke(*s, QStringLiteral("Out")), (QList<int>{7, 8, 9, 10}));

        // The lists follow the catalogue, not the order of the draws.
        const TrendListen l = trendListen(*s);
        QCOMPARE(l.in,
                 (QStringList{
                     QString::fromUtf8(rezepte()[0].name), QString::fromUtf8(rezepte()[3].name),
                     QString::fromUtf8(rezepte()[5].name), QString::fromUtf8(rezepte()[19].name)}));
        QCOMPARE(l.out.size(), 4);
        QCOMPARE(l.out.first(), QString::fromUtf8(rezepte()[7].name));
    }

    void spaetereBerechnungVerschiebtSechsMal() {
        auto s = mitRezepten();
        for (int i : {0, 3, 5, 19}) {
            s->Rezepte[i].Trend = QStringLiteral("In");
        }
        for (int i : {7, 8, 9, 10}) {
            s->Rezepte[i].Trend = QStringLiteral("Out");
        }
        ScriptedRandom rnd;
        ziehe(rnd, {1});         // 1: unmarked, nothing happens
        ziehe(rnd, {3, 5, 12});  // 2: "In" 3 moves; 5 is marked, 12 takes it
        ziehe(rnd, {7, 7});      // 3: "Out" 7 lands on itself again
        ziehe(rnd, {0, 0});      // 4: "In" 0 lands on itself and is not taken for an "Out"
        ziehe(rnd, {8, 3});      // 5: "Out" 8 moves to the freed 3
        ziehe(rnd, {15});        // 6: unmarked
        Berechne(*s, rnd);
        QCOMPARE(rnd.uebrig(), 0);
        QVERIFY(!rnd.erschoepft());
        QCOMPARE(mitMarke(*s, QStringLiteral("In")), (QList<int>{0, 5, 12, 19}));
        QCOMPARE(mitMarke(*s, QStringLiteral("Out")), (QList<int>{3, 7, 9, 10}));
    }

    void immerVierUndVier() {
        auto s = mitRezepten();
        SeededRandom rnd(99);
        for (int monat = 0; monat < 300; ++monat) {
            Berechne(*s, rnd);
            const QList<int> in = mitMarke(*s, QStringLiteral("In"));
            const QList<int> out = mitMarke(*s, QStringLiteral("Out"));
            QCOMPARE(in.size(), 4);
            QCOMPARE(out.size(), 4);
            for (int i = 0; i < s->RezepteAnzahl; ++i) {
                const QString& t = s->Rezepte[i].Trend;
                QVERIFY(t.isEmpty() || t == QStringLiteral("In") || t == QStringLiteral("Out"));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestTrends)
#include "test_trends.moc"
