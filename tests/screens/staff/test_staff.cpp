// The labour market and the staff screen, played through their buttons:
// paging with wrap-around, every value, bar and text of an applicant, hiring
// until the pool is empty, paging and dismissing staff, the cover panel.
#include "gastrolux/model/rules_staff.h"
#include "gastrolux/screens/business/valuebar.h"
#include "gastrolux/screens/common/picturearea.h"
#include "gastrolux/screens/staff/labourmarketscreen.h"
#include "gastrolux/screens/staff/staffscreen.h"
#include "screens/business/englishcheck.h"
#include "screens/businesstest.h"

#include <QLabel>
#include <QPushButton>

using namespace gastrolux;
using namespace gastrolux::test;

namespace {

// Drives the labour market and staff screens of one running game the way a player does: the menu
// opens a page, a button press changes the game state, and the checks compare the page's labels
// with that state. The constructor opens a branch first, because hiring adds to the current
// branch's staff. Both page pointers are borrowed from the game's window and never deleted here.
// Hiring and dismissing each end in a message box, so both helpers script its answer before they
// press.
struct Personal {
    LaufendesSpiel spiel;
    LabourMarketScreen* markt = nullptr;
    StaffScreen* personal = nullptr;

    Personal() {
        ohneTage(spiel);
        eroeffneFiliale(spiel, QStringLiteral("Trattoria Luna"));
        markt = seite<LabourMarketScreen>(spiel, Ansicht::Arbeitsmarkt);
        personal = seite<StaffScreen>(spiel, Ansicht::Angestellte);
    }
    GameState& s() { return *spiel.s; }
    // Goes through the main window's own menu handler, which takes the entry as an int, so a page
    // is opened and refreshed as in play.
    void menue(MenuEintrag e) { spiel.w->menuKlick(static_cast<int>(e)); }
    /// Presses "Anstellen" and answers the message.
    void anstellen() {
        // The pilot must exist before the click, since it can answer only boxes that appear while
        // its event filter is installed. It lives for this one press, so the next press starts
        // with an empty script.
        ModalPilot pilot(spiel.uhr());
        pilot.ok();
        emit markt->ui().Anstellen->Click();
        // Zero means the scripted OK was used up. Had no message appeared, one action would still
        // be waiting and this would fail.
        QCOMPARE(pilot.offen(), 0);
    }
    void entlassen() {
        // Same order as in hiring: script the OK, press, then check that the message really came.
        ModalPilot pilot(spiel.uhr());
        pilot.ok();
        emit personal->ui().Entlassen->Click();
        QCOMPARE(pilot.offen(), 0);
    }
};

// Folds caption, figure and bar width into one string, so a single comparison covers all three.
// The bar is expected to be two units wide per point: a value of 50 under "Motivation" gives
// "Motivation=50/100".
QString werte(QLabel* b, ValueBar* balken, QLabel* w) {
    return b->text() + QLatin1Char('=') + w->text() + QLatin1Char('/') +
           QString::number(balken->breite());
}

}  // namespace

// Each test builds its own Personal, so hires and dismissals never carry over from one to the
// next. Expected values are mostly read from the game state rather than written out, so they
// follow whatever applicants the new game drew.
class TestStaff : public QObject {
    Q_OBJECT

private slots:
    void bewerberMitAllenWerten();
    void blaetternUeberspringtVergebene();
    void anstellenBisNiemandMehrDa();
    void personalBlaetternUndEntlassen();
    void deckblattUndFilialwechsel();
    void aufEnglisch();
};

void TestStaff::bewerberMitAllenWerten() {
    Personal p;
    p.menue(MenuEintrag::Arbeitsmarkt);
    QVERIFY(p.markt->isVisible());
    QVERIFY(p.markt->ui().Decke->isHidden());
    const Angestellter& b = p.s().Bewerber[0];
    auto& ui = p.markt->ui();
    QCOMPARE(ui.NameL->text(), b.Name);
    QCOMPARE(ui.BerufL->text(), b.Beruf);
    QCOMPARE(ui.AlterL->text(), QString::number(b.Alter) + QStringLiteral(" Jahre"));
    QCOMPARE(ui.GehaltL->text(), QStringLiteral("Gehaltsforderung: ") + QString::number(b.Gehalt) +
                                     QStringLiteral(" $"));
    // Order matters here: entry n belongs to row n on the page. With Kochen at 37 the third string
    // would read "Kochen=37/74".
    const QString erwartet[] = {
        QStringLiteral("Intelligenz=%1/%2").arg(b.Intelligenz).arg(2 * b.Intelligenz),
        QStringLiteral("Zuverlässigkeit=%1/%2").arg(b.Zuverlaessigkeit).arg(2 * b.Zuverlaessigkeit),
        QStringLiteral("Kochen=%1/%2").arg(b.Kochen).arg(2 * b.Kochen),
        QStringLiteral("Servieren=%1/%2").arg(b.Servieren).arg(2 * b.Servieren)};
    QCOMPARE(werte(ui.Beschriftung0, ui.Balken0, ui.Wert0), erwartet[0]);
    QCOMPARE(werte(ui.Beschriftung1, ui.Balken1, ui.Wert1), erwartet[1]);
    QCOMPARE(werte(ui.Beschriftung2, ui.Balken2, ui.Wert2), erwartet[2]);
    QCOMPARE(werte(ui.Beschriftung3, ui.Balken3, ui.Wert3), erwartet[3]);
    // Top to bottom in this order.
    QVERIFY(ui.Beschriftung0->y() < ui.Beschriftung1->y());
    QVERIFY(ui.Beschriftung2->y() < ui.Beschriftung3->y());
    foto(*p.spiel.w, QStringLiteral("arbeitsmarkt"));
}

void TestStaff::blaetternUeberspringtVergebene() {
    Personal p;
    p.menue(MenuEintrag::Arbeitsmarkt);
    QPushButton* zurueck = p.markt->ui().Zurueck;
    QPushButton* weiter = p.markt->ui().Weiter;
    // Paging starts at applicant 0, so one step back wraps to 119, the last of the 120, and one
    // step forward returns to 0.
    zurueck->click();
    QCOMPARE(p.markt->position(), 119);
    QCOMPARE(p.markt->ui().NameL->text(), p.s().Bewerber[119].Name);
    weiter->click();
    QCOMPARE(p.markt->position(), 0);
    // Marking 1 and 2 as taken directly in the state leaves a gap: forward from 0 must land on 3,
    // and back from 3 must land on 0.
    p.s().Bewerber[1].Vergeben = true;
    p.s().Bewerber[2].Vergeben = true;
    weiter->click();
    QCOMPARE(p.markt->position(), 3);
    zurueck->click();
    QCOMPARE(p.markt->position(), 0);
    // The position stays while the screen is hidden and shown again.
    weiter->click();
    p.menue(MenuEintrag::Trends);
    p.menue(MenuEintrag::Arbeitsmarkt);
    QCOMPARE(p.markt->ui().NameL->text(), p.s().Bewerber[3].Name);
}

void TestStaff::anstellenBisNiemandMehrDa() {
    Personal p;
    p.menue(MenuEintrag::Arbeitsmarkt);
    p.markt->ui().Zurueck->click();  // applicant 119: hiring wraps to 0
    // Copied before hiring, because the page moves on to another applicant as soon as the hire is
    // done.
    const QString name = p.s().Bewerber[119].Name;
    const double geld = p.s().geld();
    p.anstellen();
    QCOMPARE(p.spiel.meldungen().last(),
             QStringLiteral("Sie haben ") + name + QStringLiteral(" angestellt!"));
    QCOMPARE(p.markt->position(), 0);
    QCOMPARE(p.markt->ui().NameL->text(), p.s().Bewerber[0].Name);
    QCOMPARE(p.s().aktFiliale().Angestellte[0].Name, name);
    QCOMPARE(p.s().aktFiliale().Angestellte[0].Zufriedenheit, int16_t(50));
    // Hiring itself costs nothing: the money is the same as before the press.
    QCOMPARE(p.s().geld(), geld);
    // Starts at 1 because applicant 119 is already hired; the 119 rounds left empty the pool of
    // 120. Before each press the applicant on view must still be free, so the page has moved on by
    // itself after the previous hire.
    for (int i = 1; i < 120; ++i) {
        QVERIFY(!p.s().Bewerber[p.markt->position()].Vergeben);
        p.anstellen();
    }
    // AngestelltenAnzahl holds the index of the last employee, not a head count: 120 hires give
    // 119, and one hire gives 0.
    QCOMPARE(p.s().aktFiliale().AngestelltenAnzahl, int16_t(119));
    // Nobody is left: the screen says so and paging does not search for ever.
    QVERIFY(p.markt->ui().Decke->isVisible());
    QCOMPARE(p.markt->ui().DeckeText->text(),
             QStringLiteral("[Alle Bewerber auf dem Arbeitsmarkt sind bereits angestellt. Neue "
                            "Bewerber gibt es nicht.]"));
    p.markt->ui().Weiter->click();
    p.markt->ui().Zurueck->click();
    QVERIFY(p.markt->ui().Decke->isVisible());
    foto(*p.spiel.w, QStringLiteral("arbeitsmarkt-leer"));
}

void TestStaff::personalBlaetternUndEntlassen() {
    Personal p;
    p.menue(MenuEintrag::Arbeitsmarkt);
    QStringList namen;
    for (int i = 0; i < 3; ++i) {
        // The name is noted before the press, since hiring moves the position on. The list then
        // holds the staff in the order of their slots.
        namen << p.s().Bewerber[p.markt->position()].Name;
        p.anstellen();
    }
    p.menue(MenuEintrag::Personaluebersicht);
    auto& ui = p.personal->ui();
    QVERIFY(ui.Decke->isHidden());
    QCOMPARE(ui.Titel->text(), QStringLiteral("Angestellte dieser Filiale:"));
    QCOMPARE(ui.NameL->text(), namen[0]);
    // A reference to slot 0, not a copy. It matches namen[0] only until the first dismissal, when
    // the next employee moves up into that slot.
    const Angestellter& a = p.s().aktFiliale().Angestellte[0];
    QCOMPARE(ui.GehaltL->text(),
             QStringLiteral("Gehalt: ") + QString::number(a.Gehalt) + QStringLiteral(" $"));
    QCOMPARE(ui.AlterL->text(), QString::number(a.Alter) + QStringLiteral(" Jahre"));
    QCOMPARE(werte(ui.BeschriftungLinks0, ui.BalkenLinks0, ui.WertLinks0),
             QStringLiteral("Intelligenz=%1/%2").arg(a.Intelligenz).arg(2 * a.Intelligenz));
    QCOMPARE(werte(ui.BeschriftungLinks1, ui.BalkenLinks1, ui.WertLinks1),
             QStringLiteral("Kochen=%1/%2").arg(a.Kochen).arg(2 * a.Kochen));
    // Motivation and Zufriedenheit are compared with a fixed 50, the figures a newly hired
    // employee starts with; the other values come from the applicant.
    QCOMPARE(werte(ui.BeschriftungLinks2, ui.BalkenLinks2, ui.WertLinks2),
             QStringLiteral("Motivation=50/100"));
    QCOMPARE(werte(ui.BeschriftungRechts0, ui.BalkenRechts0, ui.WertRechts0),
             QStringLiteral("Servieren=%1/%2").arg(a.Servieren).arg(2 * a.Servieren));
    QCOMPARE(werte(ui.BeschriftungRechts1, ui.BalkenRechts1, ui.WertRechts1),
             QStringLiteral("Zufriedenheit=50/100"));
    QCOMPARE(werte(ui.BeschriftungRechts2, ui.BalkenRechts2, ui.WertRechts2),
             QStringLiteral("Zuverlässigkeit=%1/%2")
                 .arg(a.Zuverlaessigkeit)
                 .arg(2 * a.Zuverlaessigkeit));
    foto(*p.spiel.w, QStringLiteral("angestellte"));

    // With three employees, back from slot 0 wraps to slot 2, and forward from there wraps to slot
    // 0 again.
    ui.Zurueck->click();
    QCOMPARE(ui.NameL->text(), namen[2]);
    ui.Weiter->click();
    QCOMPARE(ui.NameL->text(), namen[0]);
    ui.Weiter->click();
    QCOMPARE(ui.NameL->text(), namen[1]);

    // Firing the first keeps the others in their order and shows slot 0.
    ui.Zurueck->click();
    p.entlassen();
    QCOMPARE(p.spiel.meldungen().last(),
             QStringLiteral("Sie haben ") + namen[0] + QStringLiteral(" gefeuert."));
    // Two employees remain, so the last index is 1, and namen[2] has moved from slot 2 to slot 1.
    QCOMPARE(p.s().aktFiliale().AngestelltenAnzahl, int16_t(1));
    QCOMPARE(p.s().aktFiliale().Angestellte[1].Name, namen[2]);
    QCOMPARE(ui.NameL->text(), namen[1]);
    p.entlassen();
    p.entlassen();
    QVERIFY(ui.Decke->isVisible());
    QCOMPARE(ui.DeckeText->text(), QStringLiteral("[Sie haben bisher noch keine Angestelleten]"));
}

void TestStaff::deckblattUndFilialwechsel() {
    Personal p;
    Filiale& erste = p.s().aktFiliale();
    for (const char* n : {"Anna", "Bernd", "Clara"}) {
        stelleAn(erste, QStringLiteral("Koch"), 70, 20);
        // After stelleAn the last index points at the employee just added, so this names the
        // newcomer.
        erste.Angestellte[erste.AngestelltenAnzahl].Name = QString::fromLatin1(n);
    }
    // The new branch becomes the current one and has no staff, which is why the page opens with
    // its cover showing.
    eroeffneFiliale(p.spiel, QStringLiteral("Zur Post"), 900, 30000, 4);
    p.menue(MenuEintrag::Personaluebersicht);
    auto& ui = p.personal->ui();
    QVERIFY(ui.Decke->isVisible());
    QCOMPARE(ui.Decke->geometry(), QRect(0, 0, 559, 480));
    foto(*p.spiel.w, QStringLiteral("angestellte-leer"));
    // With two branches, right from the second wraps round to the first, whose staff then replaces
    // the cover.
    emit topBar(*p.spiel.w)->pfeil(true)->gedrueckt({3, 3});
    QVERIFY(ui.Decke->isHidden());
    QCOMPARE(ui.NameL->text(), QStringLiteral("Anna"));
    ui.Zurueck->click();
    QCOMPARE(ui.NameL->text(), QStringLiteral("Clara"));
    // Back on the branch without staff, and again to the first: position 2 stays valid.
    emit topBar(*p.spiel.w)->pfeil(true)->gedrueckt({3, 3});
    QVERIFY(ui.Decke->isVisible());
    Filiale& zweite = p.s().Filialen[1];
    // Dora is added straight to the state while this branch is on view; the page is expected to
    // show her once the branch is selected again.
    stelleAn(zweite, QStringLiteral("Service"), 10, 80);
    zweite.Angestellte[0].Name = QStringLiteral("Dora");
    // Left goes to the first branch, where position 2 is still Clara, and left again wraps to the
    // second. Its only employee sits in slot 0, so position 2 no longer exists there.
    emit topBar(*p.spiel.w)->pfeil(false)->gedrueckt({3, 3});
    emit topBar(*p.spiel.w)->pfeil(false)->gedrueckt({3, 3});
    QCOMPARE(ui.NameL->text(), QStringLiteral("Dora"));  // position 2 fell back to 0
    QCOMPARE(p.personal->position(), 0);
}

void TestStaff::aufEnglisch() {
    // Declared before the game, so the language is set when the screens are built and, as locals
    // are destroyed in reverse order, outlives them.
    AufEnglisch en;
    QVERIFY(en.geladen);
    Personal p;
    // The person, the values' names and figures and the cover's notice come
    // from the rules (the names from the applicants' list).
    const QStringList person = {QStringLiteral("NameL"), QStringLiteral("BerufL"),
                                QStringLiteral("AlterL"), QStringLiteral("GehaltL"),
                                QStringLiteral("DeckeText")};
    p.menue(MenuEintrag::Arbeitsmarkt);
    QCOMPARE(p.markt->ui().Anstellen->Caption(), QStringLiteral("Hire"));
    KEIN_DEUTSCH(p.markt, person + namen(QStringLiteral("Beschriftung"), 0, 3) +
                              namen(QStringLiteral("Wert"), 0, 3));
    foto(*p.spiel.w, QStringLiteral("en-arbeitsmarkt"));

    // One hire is needed so that the staff page shows an employee instead of its cover.
    p.anstellen();
    p.menue(MenuEintrag::Personaluebersicht);
    QVERIFY(p.personal->ui().Entlassen->isVisible());
    QCOMPARE(p.personal->ui().Entlassen->Caption(), QStringLiteral("Dismiss"));
    QCOMPARE(p.personal->ui().Titel->text(), QStringLiteral("Staff of this branch:"));
    KEIN_DEUTSCH(p.personal, person + namen(QStringLiteral("BeschriftungLinks"), 0, 2) +
                                 namen(QStringLiteral("BeschriftungRechts"), 0, 2) +
                                 namen(QStringLiteral("WertLinks"), 0, 2) +
                                 namen(QStringLiteral("WertRechts"), 0, 2));
    foto(*p.spiel.w, QStringLiteral("en-angestellte"));
}

QTEST_MAIN(TestStaff)
#include "test_staff.moc"
