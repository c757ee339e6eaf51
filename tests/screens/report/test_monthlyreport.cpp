// The monthly report and the messages list: what a month shows (notices button,
// result colour, satisfaction bar) and the flow between the two and the
// history's charts with the clock.
#include "gastrolux/screens/report/messageslistdialog.h"
#include "gastrolux/screens/report/monthlyreportdialog.h"
#include "gastrolux/screens/report/verlaufdialog.h"

#include "gastrolux/screens/common/modal.h"

#include "gastrolux/model/newworld.h"
#include "glanzknopf/pmbutton.h"
#include "screens/screentest.h"
#include "support/testsupport.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <vector>

using namespace gastrolux;

namespace {

// Shows the monthly report and its companions with fixed figures and checks pixels, visibility and
// the clock. monat builds the month handed to a dialog or a ReportFlow. The appearance tests look
// at the shown window and measure its colours, while the flow tests put a Drehbuch of clicks in
// place first and then call zeigeBericht, which blocks until the last dialog closes. Each script
// step therefore runs inside that call and records what it sees, and the comparisons come after
// it.
Monatsbericht monat(bool mitMeldungen) {
    Monatsbericht b;
    b.Gaeste = QStringLiteral("825");
    b.Einnahmen = QStringLiteral("4125");
    b.PK = QStringLiteral("3100");
    b.EA = QStringLiteral("871,25");
    b.EAGruen = true;
    b.zufriedenheitBreite = 118;
    if (mitMeldungen) {
        b.meldungen << QStringLiteral("Filiale Zum Anker: Es fehlen Stühle.")
                    << QStringLiteral("Filiale Zum Anker: Kein Koch.");
    }
    b.meldungenKnopfSichtbar = mitMeldungen;
    return b;
}

QImage bildVon(QWidget& w) {
    return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

/// How far the satisfaction bar reaches: the first column, going right from the
/// bar's start, that shows the groove behind it.
int balkenEnde(MonthlyReportDialog& d) {
    const QImage bild = bildVon(d);
    const QPoint start = MonthlyReportDialog::kBalken + QPoint(0, 10);
    const QColor rille = MonthlyReportDialog::kRille;
    // Columns count from 0, so a bar of 118 fills 0 to 117 and the groove first shows at 118. An
    // empty bar gives 0, and one that fills all the columns falls through to 200.
    for (int x = 0; x < 200; ++x) {
        if (bild.pixelColor(start + QPoint(x, 0)) == rille) {
            return x;
        }
    }
    return 200;
}

/// A script of steps, each run when its dialog is the open modal one.
class Drehbuch {
public:
    using Schritt = std::pair<QWidget*, std::function<void()>>;
    // The timer keeps firing in the nested event loop of a modal dialog, which is how a step gets
    // its turn while the test itself is blocked in zeigeBericht. The script has to exist before
    // that call.
    explicit Drehbuch(std::vector<Schritt> schritte) : schritte_(std::move(schritte)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] { takt(); });
        timer_.start(5);
    }
    bool fertig() const { return naechster_ == schritte_.size(); }

private:
    void takt() {
        QWidget* modal = QApplication::activeModalWidget();
        // The same dialog may occur several times, so the position in the script decides which
        // step is due; being modal but not yet visible is not enough.
        if (naechster_ < schritte_.size() && modal == schritte_[naechster_].first &&
            modal->isVisible()) {
            // The index moves on before the step runs, so whatever its click sets off already
            // finds the next step.
            schritte_[naechster_++].second();
        } else if (modal && ++wartend_ > 400) {
            modal->close();  // a step that never comes must not hang the test
        }
    }
    std::vector<Schritt> schritte_;
    size_t naechster_ = 0;
    int wartend_ = 0;
    QTimer timer_;
};

void klick(Glanzknopf::pmbutton* k) {
    QTest::mouseClick(k, Qt::LeftButton);
}

}  // namespace

class TestMonthlyReport : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void notesButtonFollowsTheMonth();
    void resultColour_data();
    void resultColour();
    void satisfactionBar_data();
    void satisfactionBar();
    void flowAlternatesWithClockHeldAndBringsCityBack();
    void closingOutsideCityShowsNothingElse();
    void historyOpensFromTheReportAndLeadsBack();
};

void TestMonthlyReport::initTestCase() {
    // Has to happen before a dialog is built and its fonts are resolved; it lets the tests run
    // where Comic Sans MS is not installed.
    QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"));
}

void TestMonthlyReport::cleanup() {
    // Runs after each test function, also after a failed one, so a window left open cannot get in
    // the way of the next script.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        w->close();
    }
}

void TestMonthlyReport::notesButtonFollowsTheMonth() {
    // d goes on reading b after construction, so b is declared first and outlives it. Assigning a
    // new month and showing the window again is enough to refill it; while it stays open, fuelle()
    // does that, as in satisfactionBar.
    Monatsbericht b = monat(false);
    MonthlyReportDialog d(b, QString());
    d.show();
    QVERIFY(!d.meldungenKnopf()->isVisible());
    QCOMPARE(d.findChild<QLabel*>(QStringLiteral("Gaeste"))->text(), QStringLiteral("825"));
    d.hide();
    // The next month has a notice: the same window shows the button again.
    b = monat(true);
    d.show();
    QVERIFY(d.meldungenKnopf()->isVisible());
    QCOMPARE(d.findChild<QLabel*>(QStringLiteral("EA"))->text(), QStringLiteral("871,25"));
}

void TestMonthlyReport::resultColour_data() {
    QTest::addColumn<bool>("gruen");
    QTest::newRow("profit green") << true;
    QTest::newRow("loss red") << false;
}

void TestMonthlyReport::resultColour() {
    QFETCH(bool, gruen);
    Monatsbericht b = monat(false);
    b.EAGruen = gruen;
    b.EA = gruen ? QStringLiteral("871,25") : QStringLiteral("-430");
    MonthlyReportDialog d(b, QString());
    d.show();
    // Look at the pixels of the value and of its "$": their letters must be
    // mostly green or mostly red.
    const QImage bild = bildVon(d);
    for (const char* name : {"EA", "Label9"}) {
        auto* label = d.findChild<QLabel*>(QLatin1String(name));
        QVERIFY(label);
        // geometry() is relative to the label's parent, so it fits the grabbed picture as long as
        // the labels sit directly in the dialog.
        const QRect feld = label->geometry();
        int gruene = 0, rote = 0;
        for (int y = feld.top(); y <= feld.bottom(); ++y) {
            for (int x = feld.left(); x <= feld.right(); ++x) {
                const QColor c = bild.pixelColor(x, y);
                // Each comparison adds 0 or 1. Both channels are tested so that white or grey
                // counts for neither: (255, 255, 255) fails on red < 150, while (0, 200, 0) counts
                // as green.
                gruene += c.green() > 150 && c.red() < 150;
                rote += c.red() > 150 && c.green() < 150;
            }
        }
        // The "$" is a small glyph with few pixels of full colour.
        const int genug = qstrcmp(name, "EA") == 0 ? 20 : 2;
        QVERIFY2(gruen ? (gruene > genug && rote == 0) : (rote > genug && gruene == 0),
                 qPrintable(QStringLiteral("%1: grün %2, rot %3").arg(name).arg(gruene).arg(rote)));
    }
}

void TestMonthlyReport::satisfactionBar_data() {
    QTest::addColumn<int>("breite");
    QTest::addColumn<int>("sichtbar");
    QTest::newRow("S = 59") << 118 << 118;
    // At 2 pixels a point, 214 stands for 107 points; the 14 columns past 200 must not be drawn.
    QTest::newRow("S above 100 ends with the picture") << 214 << 200;
    QTest::newRow("S = 0") << 0 << 0;
}

void TestMonthlyReport::satisfactionBar() {
    QFETCH(int, breite);
    QFETCH(int, sichtbar);
    Monatsbericht b = monat(false);
    b.zufriedenheitBreite = breite;
    MonthlyReportDialog d(b, QString());
    d.show();
    QCOMPARE(balkenEnde(d), sichtbar);
    // The width stays as it was, so an end of 0 shows that the flag alone hides the bar.
    b.zufriedenheitSichtbar = false;
    d.fuelle();
    QCOMPARE(balkenEnde(d), 0);
}

void TestMonthlyReport::flowAlternatesWithClockHeldAndBringsCityBack() {
    auto s = makeGameState();
    setzeKartenStart(*s);
    s->Ansicht = Ansicht::Stadt;
    test::RecordingHost host;
    QWidget schirm;
    schirm.setFixedSize(800, 600);
    CityView stadt(*s, &schirm);
    stadt.move(61, 88);
    // isVisible() is true only when the parents are shown too, so without this the city would read
    // as hidden in every step for the wrong reason.
    schirm.show();
    stadt.zeigen();
    const Monatsbericht b = monat(true);
    ModalRunner modal(*s, host);
    modal.setStadt(&stadt);
    ReportFlow flow(&schirm, modal, b, QString(), *s);

    QList<bool> uhr;
    QList<bool> stadtSichtbar;
    QStringList listenZeilen;
    bool berichtVersteckt = false;
    auto merke = [&] {
        uhr << host.laeuft;
        stadtSichtbar << stadt.isVisible();
    };
    // Goes report, list, report, list, report: the second round shows that the way back works more
    // than once.
    Drehbuch buch({
        {flow.bericht(),
         [&] {
             merke();
             klick(flow.bericht()->meldungenKnopf());
         }},
        {flow.liste(),
         [&] {
             merke();
             listenZeilen = flow.liste()->zeilen();
             berichtVersteckt = !flow.bericht()->isVisible();
             klick(flow.liste()->okKnopf());
         }},
        {flow.bericht(),
         [&] {
             merke();
             klick(flow.bericht()->meldungenKnopf());
         }},
        {flow.liste(),
         [&] {
             merke();
             klick(flow.liste()->okKnopf());
         }},
        {flow.bericht(),
         [&] {
             merke();
             klick(flow.bericht()->schliessenKnopf());
         }},
    });
    flow.zeigeBericht();

    QVERIFY(buch.fertig());
    // One entry per step: the clock stands still in each of the five dialogs and is running again
    // once the flow has returned.
    QCOMPARE(uhr, QList<bool>({false, false, false, false, false}));
    QCOMPARE(stadtSichtbar, QList<bool>({false, false, false, false, false}));
    QCOMPARE(listenZeilen, b.meldungen);
    QVERIFY(berichtVersteckt);
    QVERIFY(host.laeuft);
    QVERIFY(stadt.isVisible());
}

void TestMonthlyReport::closingOutsideCityShowsNothingElse() {
    auto s = makeGameState();
    // With another view current, closing the report must leave the clock running but the city
    // hidden, unlike in the test before.
    s->Ansicht = Ansicht::Trends;
    test::RecordingHost host;
    QWidget schirm;
    schirm.setFixedSize(800, 600);
    CityView stadt(*s, &schirm);
    stadt.hide();
    schirm.show();
    const Monatsbericht b = monat(false);
    ModalRunner modal(*s, host);
    modal.setStadt(&stadt);
    ReportFlow flow(&schirm, modal, b, QString(), *s);
    Drehbuch buch({{flow.bericht(), [&] { klick(flow.bericht()->schliessenKnopf()); }}});
    flow.zeigeBericht();
    QVERIFY(buch.fertig());
    QVERIFY(host.laeuft);
    QVERIFY(!stadt.isVisible());
}

void TestMonthlyReport::historyOpensFromTheReportAndLeadsBack() {
    auto s = makeGameState();
    s->Ansicht = Ansicht::Trends;
    test::RecordingHost host;
    QWidget schirm;
    schirm.setFixedSize(800, 600);
    CityView stadt(*s, &schirm);
    stadt.hide();
    schirm.show();
    const Monatsbericht b = monat(true);
    ModalRunner modal(*s, host);
    modal.setStadt(&stadt);
    ReportFlow flow(&schirm, modal, b, QString(), *s);

    QList<bool> uhr;
    QString ueberschrift;
    // Report, history, report: closing the history has to bring the report back, otherwise the
    // last step stays undone and fertig() is false.
    Drehbuch buch({
        {flow.bericht(),
         [&] {
             uhr << host.laeuft;
             test::foto(flow.bericht(), QStringLiteral("monatsbericht"));
             klick(flow.bericht()->verlaufKnopf());
         }},
        {flow.verlauf(),
         [&] {
             uhr << host.laeuft;
             ueberschrift =
                 test::teil<QLabel>(*flow.verlauf(), QStringLiteral("Ueberschrift"))->text();
             klick(test::teil<Glanzknopf::pmbutton>(*flow.verlauf(), QStringLiteral("Schliessen")));
         }},
        {flow.bericht(),
         [&] {
             uhr << host.laeuft;
             klick(flow.bericht()->schliessenKnopf());
         }},
    });
    flow.zeigeBericht();
    QVERIFY(buch.fertig());
    QCOMPARE(ueberschrift, u"Verlauf der Kette"_qs);
    QCOMPARE(uhr, QList<bool>({false, false, false}));
    QVERIFY(host.laeuft);
}

QTEST_MAIN(TestMonthlyReport)
#include "test_monthlyreport.moc"
