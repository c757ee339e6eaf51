// The views as the navigation sees them: a registered content screen is shown
// by its menu entry, hidden by the next one, follows the current branch as its
// row says, refreshes on its areas only while visible, and modal screens hold
// the clock and give the map back.
#include "gastrolux/screens/common/modal.h"
#include "gastrolux/screens/common/screencontext.h"
#include "gastrolux/screens/common/viewscreen.h"

#include "screens/screentest.h"

#include <QDialog>

using namespace gastrolux;
using namespace gastrolux::test;

namespace {

/// A content screen that counts its refreshes.
class ZaehlSeite : public ContentScreen {
public:
    // Every instance lists Bereich::Personal as its only area, whichever view it stands for. The
    // tests can thus use Personal as the matching area and another one as the miss.
    ZaehlSeite(ScreenContext& k, Ansicht a, QWidget* parent)
        : ContentScreen(k, {Bereich::Personal}, parent), a_(a) {}
    Ansicht ansicht() const override { return a_; }
    void aktualisieren() override { ++aufrufe; }
    // Showing the screen already counts here, so the tests that look for one further refresh take
    // a reading first and compare against that.
    int aufrufe = 0;

private:
    Ansicht a_;
};

// Founds two branches in the first two houses on offer, searching upwards from index 1, and makes
// branch 0 the current one. Entries 0 and 1 are filled, so the 1 in FilialenAnzahl is the last
// index in use, not a count of two.
void zweiFilialen(GameState& s) {
    int h = 1;
    for (int i = 0; i < 2; ++i) {
        // The search has no upper bound: the state passed in must have at least two houses on
        // offer.
        while (s.Haeuser[h].Angebot == kNichtAngeboten) {
            ++h;
        }
        // Taking the house off the market also moves the search on: h keeps its value between
        // rounds, so the second branch would otherwise land in the same house.
        s.Haeuser[h].Angebot = kNichtAngeboten;
        s.Filialen[i].Name = QStringLiteral("Haus %1").arg(i + 1);
        s.Filialen[i].HausNr = static_cast<int16_t>(h);
    }
    s.FilialenAnzahl = 1;
    s.AktFiliale = 0;
}

int eintrag(MenuEintrag e) {
    return static_cast<int>(e);
}

}  // namespace

class TestNavigation : public QObject {
    Q_OBJECT

private slots:
    void tableRowsAreInEnumOrderAndNamesRoundTrip() {
        for (int i = 0; i < kAnsichtenAnzahl; ++i) {
            const AnsichtZeile& z = ansichten()[i];
            // The position in the table must equal the enum value; a row inserted out of order
            // fails at the first index where the two differ.
            QCOMPARE(static_cast<int>(z.id), i);
            QCOMPARE(ansichtAusName(ansichtName(z.id)), std::optional<Ansicht>(z.id));
        }
        // An unmatched name must come back as nullopt, not as some default view.
        QCOMPARE(ansichtAusName(QStringLiteral("Bugetübersicht")), std::nullopt);
    }

    void menuShowsRegisteredScreenAndHidesItAgain() {
        LaufendesSpiel spiel;
        zweiFilialen(*spiel.s);
        // The window is passed as parent and owns the screen by Qt's rules, so the test creates it
        // on the heap and never deletes it.
        auto* personal =
            new ZaehlSeite(spiel.sitzung->kontext(), Ansicht::Angestellte, spiel.w.get());
        spiel.w->registriere(personal);

        spiel.w->menuKlick(eintrag(MenuEintrag::Personaluebersicht));
        QVERIFY(personal->isVisible());
        QCOMPARE(personal->geometry(), ContentScreen::kFlaeche);
        QVERIFY(!leereAnsicht(*spiel.w)->isVisible());
        QVERIFY(!stadt(*spiel.w)->isVisible());
        // Shown once, refreshed once by the menu's branch step (ChangeF2).
        QCOMPARE(personal->aufrufe, 2);

        // The next view shows its own screen, or the empty area where it has none.
        spiel.w->menuKlick(eintrag(MenuEintrag::Trends));
        // isHidden() is true only after an explicit hide, whereas !isVisible() would also hold if
        // just the window around the screen were not showing.
        QVERIFY(personal->isHidden());
        auto* trends = dynamic_cast<QWidget*>(ansichtSeite(*spiel.w, Ansicht::Trends));
        // Covers both cases: without a Trends screen the empty area must show; with one, the empty
        // area stays hidden and the next check wants the screen itself visible.
        QCOMPARE(leereAnsicht(*spiel.w)->isVisible(), trends == nullptr);
        QVERIFY(!trends || trends->isVisible());
    }

    void branchSwitchRefreshesOnlyViewsThatFollowTheBranch() {
        LaufendesSpiel spiel;
        zweiFilialen(*spiel.s);
        auto* personal =
            new ZaehlSeite(spiel.sitzung->kontext(), Ansicht::Angestellte, spiel.w.get());
        // Same class and same area as the first screen, so a difference in behaviour can only come
        // from the view it stands for.
        auto* markt =
            new ZaehlSeite(spiel.sitzung->kontext(), Ansicht::Arbeitsmarkt, spiel.w.get());
        spiel.w->registriere(personal);
        spiel.w->registriere(markt);

        spiel.w->menuKlick(eintrag(MenuEintrag::Personaluebersicht));
        // Read after the menu click, because being shown refreshes the screen too.
        const int vorher = personal->aufrufe;
        filialeWechseln(*spiel.w, true);
        QCOMPARE(spiel.s->AktFiliale, int16_t{1});
        QCOMPARE(personal->aufrufe, vorher + 1);

        spiel.w->menuKlick(eintrag(MenuEintrag::Arbeitsmarkt));
        const int marktVorher = markt->aufrufe;
        filialeWechseln(*spiel.w, true);
        // This screen is visible during the switch, so an unchanged count means the view does not
        // follow the branch, not that it was skipped as hidden.
        QCOMPARE(markt->aufrufe, marktVorher);
    }

    void refreshAreaReachesOnlyVisibleScreensThatShowIt() {
        LaufendesSpiel spiel;
        zweiFilialen(*spiel.s);
        auto* personal =
            new ZaehlSeite(spiel.sitzung->kontext(), Ansicht::Angestellte, spiel.w.get());
        spiel.w->registriere(personal);

        spiel.sitzung->host().geaendert(Bereich::Personal);
        QCOMPARE(personal->aufrufe, 0);  // hidden: filled when shown

        spiel.w->menuKlick(eintrag(MenuEintrag::Personaluebersicht));
        const int sichtbar = personal->aufrufe;
        // The screen is visible but does not list this area; together with the hidden case above,
        // this tests each condition on its own before both are met.
        spiel.sitzung->host().geaendert(Bereich::Moebel);
        QCOMPARE(personal->aufrufe, sichtbar);
        spiel.sitzung->host().geaendert(Bereich::Personal);
        QCOMPARE(personal->aufrufe, sichtbar + 1);
    }

    void modalRunnerHoldsClockAndGivesTheMapBack_data() {
        QTest::addColumn<bool>("lief");
        QTest::addColumn<bool>("starten");
        QTest::addColumn<bool>("laeuftDanach");
        QTest::newRow("running, restored") << true << false << true;
        QTest::newRow("stopped, restored") << false << false << false;
        QTest::newRow("stopped, started") << false << true << true;
    }
    void modalRunnerHoldsClockAndGivesTheMapBack() {
        QFETCH(bool, lief);
        QFETCH(bool, starten);
        QFETCH(bool, laeuftDanach);
        LaufendesSpiel spiel;
        MainWindow& w = *spiel.w;
        Session& sitzung = *spiel.sitzung;
        // Sets the clock explicitly either way, so that the row does not depend on the state the
        // fixture starts in.
        lief ? sitzung.uhrStart() : sitzung.uhrStopp();
        QDialog dialog(&w);
        // Both flags start at the failing value: if the timer's lambda never ran, the checks after
        // the dialog would fail.
        bool uhrOffen = true;
        bool stadtOffen = true;
        // Queued before the dialog opens, since ausfuehren blocks until it closes. The zero timer
        // fires once the dialog's event loop runs, reads the state from inside and ends the loop
        // with accept().
        QTimer::singleShot(0, &dialog, [&] {
            uhrOffen = sitzung.uhrLaeuft();
            stadtOffen = stadt(w)->isVisible();
            dialog.accept();
        });
        sitzung.modal().ausfuehren(
            dialog,
            {.stadtVerstecken = true, .uhr = starten ? UhrDanach::Starten : UhrDanach::WieVorher});
        QVERIFY(!uhrOffen);
        QVERIFY(!stadtOffen);
        // In the third row the clock was stopped beforehand, yet Starten leaves it running; with
        // WieVorher it must return to the value of lief.
        QCOMPARE(sitzung.uhrLaeuft(), laeuftDanach);
        QVERIFY(stadt(w)->isVisible());
    }

    // The Trends view has already hidden the map, so the runner must put back what it found
    // instead of always showing the map.
    void modalRunnerLeavesMapHiddenOutsideTheCity() {
        LaufendesSpiel spiel;
        zweiFilialen(*spiel.s);
        MainWindow& w = *spiel.w;
        Session& sitzung = *spiel.sitzung;
        w.menuKlick(eintrag(MenuEintrag::Trends));
        QDialog dialog(&w);
        QTimer::singleShot(0, &dialog, [&] { dialog.accept(); });
        sitzung.modal().ausfuehren(dialog);
        QVERIFY(!stadt(w)->isVisible());
    }
};

// Supplies a main() with the QApplication that widgets need. The moc include below is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestNavigation)
#include "test_navigation.moc"
