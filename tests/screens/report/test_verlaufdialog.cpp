// The history's chart window: it opens on the chain, switches through the
// branches and back round, draws its series where the charts are, and says so
// when no month has been settled yet.
#include "gastrolux/screens/report/verlaufdialog.h"

#include "glanzknopf/pmbutton.h"
#include "screens/screentest.h"

#include <QtTest>

using namespace gastrolux;

namespace {

/// 30 months of a chain whose second branch opened in the 20th.
std::unique_ptr<GameState> kette() {
    auto s = makeGameState();
    s->FilialenAnzahl = 1;
    s->Filialen[0].Name = QStringLiteral("Zur Linde");
    s->Filialen[1].Name = QStringLiteral("Zur Post");
    for (int i = 0; i < 30; ++i) {
        VerlaufMonat m;
        m.monat = QDate(2000, 3, 1).addMonths(i);
        m.geld = 6000 + 900.0 * i - 40.0 * (i % 5) * (i % 5);
        m.kosten = 3100 + 60.0 * i;
        m.einnahmen = 2500 + 180.0 * i;
        m.ergebnis = m.einnahmen - m.kosten;
        m.gaeste = 500 + 35.0 * i;
        m.zufriedenheit = 48 + (i % 7) * 4;
        m.filialen.push_back({m.einnahmen * 0.7, 1800, m.gaeste * 0.7, 60});
        if (i >= 19) {
            m.filialen.push_back({m.einnahmen * 0.3, 1300, m.gaeste * 0.3, 55});
        }
        s->verlauf.anhaengen(m);
    }
    return s;
}

/// Pixels of chart `k` near `farbe`, below its title and legend.
int pixelIn(VerlaufDialog& d, int k, QColor farbe) {
    // Drawn at one pixel per pixel, whatever the screen's scale.
    QImage bild(test::teil<gastrolux::VerlaufChart>(d, QStringLiteral("Chart"))->size(),
                QImage::Format_RGB32);
    bild.fill(Qt::black);
    test::teil<gastrolux::VerlaufChart>(d, QStringLiteral("Chart"))->render(&bild);
    const QRect r = test::teil<gastrolux::VerlaufChart>(d, QStringLiteral("Chart"))
                        ->tafelRechteck(k)
                        .adjusted(0, 40, 0, 0);
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = bild.pixelColor(x, y);
            n += std::abs(c.red() - farbe.red()) < 30 && std::abs(c.green() - farbe.green()) < 30 &&
                 std::abs(c.blue() - farbe.blue()) < 30;
        }
    }
    return n;
}

const QColor kGruen(90, 230, 90);
const QColor kRot(255, 96, 80);
const QColor kBlau(110, 170, 255);

}  // namespace

class TestVerlaufDialog : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"));
    }
    void cleanup() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            w->close();
        }
    }

    void zeigtKetteUndFilialen() {
        auto s = kette();
        VerlaufDialog d(*s);
        d.show();
        QCOMPARE(test::teil<QLabel>(d, QStringLiteral("Ueberschrift"))->text(),
                 u"Verlauf der Kette"_qs);
        QCOMPARE(test::teil<QLabel>(d, QStringLiteral("Auswahl"))->text(), u"Kette"_qs);
        QCOMPARE(test::teil<gastrolux::VerlaufChart>(d, QStringLiteral("Chart"))
                     ->ansicht()
                     .monate.size(),
                 24);
        // Revenue and costs in the second chart, the guests' bars in the third.
        QVERIFY(pixelIn(d, 1, kGruen) > 100);
        QVERIFY(pixelIn(d, 1, kRot) > 100);
        QVERIFY(pixelIn(d, 2, kBlau) > 1000);
        QCOMPARE(pixelIn(d, 0, kBlau), 0);
        test::foto(&d, QStringLiteral("verlauf-kette"));

        emit test::teil<Glanzknopf::pmbutton>(d, QStringLiteral("Naechste"))->Click();
        QCOMPARE(test::teil<QLabel>(d, QStringLiteral("Ueberschrift"))->text(),
                 u"Verlauf der Filiale „Zur Linde“"_qs);
        emit test::teil<Glanzknopf::pmbutton>(d, QStringLiteral("Naechste"))->Click();
        QCOMPARE(test::teil<QLabel>(d, QStringLiteral("Auswahl"))->text(), u"Zur Post"_qs);
        // The younger branch has fewer months of guests to draw.
        const int postBalken = pixelIn(d, 2, kBlau);
        QVERIFY(postBalken > 0);
        test::foto(&d, QStringLiteral("verlauf-filiale"));
        emit test::teil<Glanzknopf::pmbutton>(d, QStringLiteral("Naechste"))->Click();
        QCOMPARE(test::teil<QLabel>(d, QStringLiteral("Auswahl"))->text(), u"Kette"_qs);
        emit test::teil<Glanzknopf::pmbutton>(d, QStringLiteral("Vorige"))->Click();
        QCOMPARE(test::teil<QLabel>(d, QStringLiteral("Auswahl"))->text(), u"Zur Post"_qs);

        // Every opening begins with the chain.
        d.hide();
        d.show();
        QCOMPARE(test::teil<QLabel>(d, QStringLiteral("Auswahl"))->text(), u"Kette"_qs);
    }

    void ohneMonateEinHinweis() {
        auto s = makeGameState();
        s->FilialenAnzahl = -1;
        VerlaufDialog d(*s);
        d.show();
        QVERIFY(!test::teil<gastrolux::VerlaufChart>(d, QStringLiteral("Chart"))
                     ->ansicht()
                     .leer.isEmpty());
        QVERIFY(test::teil<Glanzknopf::pmbutton>(d, QStringLiteral("Vorige"))->isHidden());
        QVERIFY(test::teil<Glanzknopf::pmbutton>(d, QStringLiteral("Naechste"))->isHidden());
        for (int k = 0; k < 4; ++k) {
            QCOMPARE(pixelIn(d, k, kGruen) + pixelIn(d, k, kRot) + pixelIn(d, k, kBlau), 0);
        }
        test::foto(&d, QStringLiteral("verlauf-leer"));
    }
};

QTEST_MAIN(TestVerlaufDialog)
#include "test_verlaufdialog.moc"
