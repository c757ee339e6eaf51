// The bank screen's deposit and loan pages as the player drives them: the
// first page on opening, the amount and term steps, a deposit paying out, a
// loan taken, charged at the month's end and repaid, and the side panel.
#include "gastrolux/screens/bank/bankpanel.h"
#include "gastrolux/screens/bank/bankscreen.h"
#include "screens/business/englishcheck.h"
#include "screens/businesstest.h"

#include <QLabel>
#include <QPushButton>

using namespace gastrolux;
using namespace gastrolux::test;

namespace {

// Each test builds its own Bank, so money, deposit and loan start fresh and no slot depends on
// another. The fixture opens the bank from the menu and keeps the page widget and its side panel.
// Tests then press buttons through the helpers and compare label texts with the game state behind
// spiel.s. The month's end is run by hand with monatsende, so interest and charges fall exactly
// where a test wants them.
struct Bank {
    LaufendesSpiel spiel;
    BankScreen* seite;
    BankPanel* panel;

    // The branch and the money are put into the state before the menu opens the bank, so the page
    // is first shown with them in place. The panel is fetched last because it is reached through
    // the screen.
    Bank() {
        gibFilialen(*spiel.s, 1);
        // Rent and wages must not end the game during the long tests.
        spiel.s->setGeld(100000);
        spiel.w->menuKlick(10);
        seite = seiteAls<BankScreen>(spiel, Ansicht::BankAktien);
        panel = seite->panel();
    }
    QString text(const char* label) const { return kind<QLabel>(seite, label)->text(); }
    /// The total as the player reads it; the space before the unit does not break.
    QString summe(int n) const {
        // Panel and page both own labels named Label1, Label2 and so on, so the search has to
        // start at the panel here, while text() starts at the page.
        QString t =
            kind<QLabel>(panel, QStringLiteral("Label%1").arg(n).toLatin1().constData())->text();
        if (!t.endsWith(QStringLiteral("\u00A0$"))) {
            // QVERIFY leaves a function with a plain return, which does not fit one that returns a
            // QString; qFatal ends the run instead.
            qFatal("the unit of a total may wrap onto a line of its own");
        }
        // With the no-break space turned into a normal one, the expected strings can be typed
        // plainly, as in "0 $".
        return t.replace(QChar(0x00A0), QLatin1Char(' '));
    }
    // click() works without a mouse position and does not ask whether the button is shown, so a
    // test that cares about that has to check sichtbar() itself.
    void klicke(const char* knopf) const { kind<QPushButton>(seite, knopf)->click(); }
    // isVisible() also depends on the parents, so a button on a page that is not shown counts as
    // invisible even if it was not hidden itself.
    bool sichtbar(const char* knopf) const { return kind<QWidget>(seite, knopf)->isVisible(); }
    /// Runs `aktion`, answering the one message box it opens with "OK".
    void mitOk(const std::function<void()>& aktion) const {
        // The answer has to be queued before the action runs, because a modal box holds up the
        // call that opened it until someone closes it.
        ModalPilot pilot;
        pilot.ok();
        aktion();
        // An answer left over means the expected box did not appear. The macro returns from this
        // helper alone, so the calling test goes on after a failure here.
        QCOMPARE(pilot.offen(), 0);
    }
    // Emits the button's signal directly instead of sending a mouse event. The search is limited
    // to the panel because "Festgeld anlegen" and "Kredit aufnehmen" are captions on the page as
    // well.
    void seiteKnopf(const QString& caption) const { emit knopfMit(panel, caption)->Click(); }
    // Looks through the page's own buttons for the first visible one with this caption. The
    // visibility check makes a press fail where the player could not make it, for instance taking
    // a loan while one is running.
    void druecke(const QString& caption) const {
        for (auto* b : seite->findChildren<Glanzknopf::pmbutton*>()) {
            if (b->Caption() == caption && b->isVisible()) {
                emit b->Click();
                // Returning after the first match matters twice: one press must not trigger two
                // buttons, and falling out of the loop is what reports the failure.
                return;
            }
        }
        QFAIL(qPrintable(QStringLiteral("no visible button ") + caption));
    }
};

}  // namespace

// QtTest runs the private slots in the order declared here, but each builds its own game, so they
// can be moved or run singly.
class TestBankScreen : public QObject {
    Q_OBJECT

private slots:
    void ersteSeiteUndPanel();
    void festgeldSchritte();
    void festgeldAnlegenUndAuszahlen();
    void festgeldOhneGeld();
    void kreditAufnehmenVerzinsenZurueckzahlen();
    void aufEnglisch();
};

void TestBankScreen::ersteSeiteUndPanel() {
    Bank b;
    QVERIFY(b.seite->isVisible());
    QVERIFY(b.panel->isVisible());
    QVERIFY(suchPanel(*b.spiel.w)->isHidden());
    // Both sides are cast to int because QCOMPARE wants operands of the same type, and the page
    // constants belong to an enumeration.
    QCOMPARE(b.seite->seite(), int(BankScreen::SeiteFestgeld));
    QVERIFY(kind<QWidget>(b.panel, "Aktienlisten")->isHidden());
    QCOMPARE(b.summe(1), QStringLiteral("Gesamte Summe ihrer Kreditaufnahmen: 0 $"));
    QCOMPARE(b.summe(2), QStringLiteral("Gesamter Verlust durch Kreditrückzahlungen: 0 $"));
    QCOMPARE(b.summe(3), QStringLiteral("Gesamte Summe ihrer angelegten Festgelder: 0 $"));
    for (const char* c : {"Festgeld anlegen", "Kredit aufnehmen", "Aktien"}) {
        QVERIFY(knopfMit(b.panel, QString::fromUtf8(c)));
    }
    foto(b.spiel.w.get(), QStringLiteral("bank_festgeld"));

    // The share lists belong to the share page: they appear with it and go away again when the
    // loan page is chosen.
    b.seiteKnopf(QStringLiteral("Aktien"));
    QCOMPARE(b.seite->seite(), int(BankScreen::SeiteAktien));
    QVERIFY(kind<QWidget>(b.panel, "Aktienlisten")->isVisible());
    b.seiteKnopf(QStringLiteral("Kredit aufnehmen"));
    QCOMPARE(b.seite->seite(), int(BankScreen::SeiteKredit));
    QVERIFY(kind<QWidget>(b.panel, "Aktienlisten")->isHidden());
    // Leaves the share page open on purpose. Without this the later checks could not tell a reset
    // to the first page from a page that had simply stayed.
    b.seiteKnopf(QStringLiteral("Aktien"));

    // Opened from the menu again: back on the first page, without the lists.
    b.spiel.w->menuKlick(6);
    QVERIFY(b.panel->isHidden());
    b.spiel.w->menuKlick(10);
    QCOMPARE(b.seite->seite(), int(BankScreen::SeiteFestgeld));
    QVERIFY(kind<QWidget>(b.panel, "Aktienlisten")->isHidden());
    QVERIFY(b.panel->isVisible());
}

void TestBankScreen::festgeldSchritte() {
    Bank b;
    QCOMPARE(b.text("Label1"), QStringLiteral("2000 $"));
    QCOMPARE(b.text("Label2"), QStringLiteral("12 Monate"));
    QCOMPARE(b.text("Label3"), QStringLiteral("3,8 %"));
    QVERIFY(b.text("Label4").isEmpty());
    // The four amount buttons move by 1000 or by 20000. The clicks below lead through 2000, 1000,
    // 1000, 1000, 21000, 22000 and back to 2000.
    b.klicke("Command2");  // <
    QCOMPARE(b.text("Label1"), QStringLiteral("1000 $"));
    b.klicke("Command2");  // < at 1000 does nothing
    QCOMPARE(b.text("Label1"), QStringLiteral("1000 $"));
    b.klicke("Command1");  // << only above 20000
    QCOMPARE(b.text("Label1"), QStringLiteral("1000 $"));
    b.klicke("Command4");  // >>
    QCOMPARE(b.text("Label1"), QStringLiteral("21000 $"));
    b.klicke("Command3");  // >
    QCOMPARE(b.text("Label1"), QStringLiteral("22000 $"));
    // At 22000 the large step down is allowed and takes off 20000; at 1000 above, the same button
    // left the amount alone.
    b.klicke("Command1");
    QCOMPARE(b.text("Label1"), QStringLiteral("2000 $"));

    // The lists start after the opening term of 12 months. The fourth entry is the wrap from the
    // longest term, 36 months, to the shortest, 6 months.
    const QStringList laufzeiten{QStringLiteral("18 Monate"), QStringLiteral("24 Monate"),
                                 QStringLiteral("36 Monate"), QStringLiteral("6 Monate")};
    const QStringList zinsen{QStringLiteral("4,3 %"), QStringLiteral("4,9 %"),
                             QStringLiteral("5,3 %"), QStringLiteral("3,2 %")};
    for (int i = 0; i < 4; ++i) {
        b.klicke("Command6");  // term >
        QCOMPARE(b.text("Label2"), laufzeiten[i]);
        QCOMPARE(b.text("Label3"), zinsen[i]);
    }
    b.klicke("Command5");  // term < from "6 Monate" wraps round
    QCOMPARE(b.text("Label2"), QStringLiteral("36 Monate"));
    // The state holds the term's position, not its months: 36 months is the last of the five terms
    // and is kept as 4.
    QCOMPARE(b.spiel.sitzung->bank().festgeldLaufzeit, 4);
}

void TestBankScreen::festgeldAnlegenUndAuszahlen() {
    Bank b;
    b.druecke(QStringLiteral("Festgeld anlegen"));
    // The 2000 $ leave the account at once: 100000 - 2000 = 98000.
    QCOMPARE(b.spiel.s->geld(), 98000.0);
    QCOMPARE(b.text("Label2"), QStringLiteral("Noch 12 Monate"));
    QCOMPARE(b.text("Label4"),
             QStringLiteral("Wert der angelegten Summe: 2000 $\nBisheriger Gewinn: 0 $"));
    // While a deposit runs, amount and term are fixed, so the step buttons and the button that
    // makes a deposit are all hidden.
    for (const char* k :
         {"Command1", "Command2", "Command3", "Command4", "Command5", "Command6", "Command7"}) {
        QVERIFY2(!b.sichtbar(k), k);
    }
    QCOMPARE(b.summe(3), QStringLiteral("Gesamte Summe ihrer angelegten Festgelder: 2000 $"));
    foto(b.spiel.w.get(), QStringLiteral("bank_festgeld_laeuft"));

    // The page follows each month's interest while it is shown.
    monatsende(b.spiel);
    QCOMPARE(b.text("Label2"), QStringLiteral("Noch 11 Monate"));
    QCOMPARE(b.text("Label4"),
             QStringLiteral("Wert der angelegten Summe: 2080 $\nBisheriger Gewinn: 80 $"));
    // Starts at 1 because one month has already been settled above; eleven more complete the
    // twelve. The payout of 3201 $ exceeds 2000 + 12 * 80 = 2960 because the interest itself earns
    // interest.
    for (int m = 1; m < 12; ++m) {
        monatsende(b.spiel);
    }
    // Searches the whole log, so the payout message need not be the last one the months have left
    // behind.
    QVERIFY(b.spiel.meldungen().contains(
        QStringLiteral("Die Laufzeit ihres angelegten Festgeldes ist vorbei. Ihnen wurden 3201 $ "
                       "auf das Konto gezahlt")));
    // After the payout the page offers a new deposit: the full term without "Noch", no value text,
    // and the buttons back.
    QCOMPARE(b.text("Label2"), QStringLiteral("12 Monate"));
    QVERIFY(b.text("Label4").isEmpty());
    QVERIFY(b.sichtbar("Command7"));
    QVERIFY(b.sichtbar("Command4"));
}

void TestBankScreen::festgeldOhneGeld() {
    Bank b;
    // One dollar less than the 2000 $ the page offers on opening, so this is the closest refusal.
    b.spiel.s->setGeld(1999);
    b.mitOk([&] { b.druecke(QStringLiteral("Festgeld anlegen")); });
    QCOMPARE(b.spiel.meldungen(), QStringList{QStringLiteral("Sie haben nicht genug Geld")});
    QCOMPARE(b.spiel.s->geld(), 1999.0);
    // Zero remaining months means that no deposit is running. The cast matches the field's type
    // for QCOMPARE.
    QCOMPARE(b.spiel.s->FestgeldMonate, int16_t(0));
    QVERIFY(b.sichtbar("Command7"));
}

void TestBankScreen::kreditAufnehmenVerzinsenZurueckzahlen() {
    Bank b;
    b.seiteKnopf(QStringLiteral("Kredit aufnehmen"));
    QCOMPARE(b.text("Label5"), QStringLiteral("2000 $"));
    QCOMPARE(b.text("Label6"), QStringLiteral("7,8 %"));
    QVERIFY(b.sichtbar("Command10"));
    QVERIFY(!b.sichtbar("Command11"));
    // The loan moves in steps of 500. Two clicks reach the lower limit of 1000, and the third must
    // change nothing.
    for (int i = 0; i < 3; ++i) {
        b.klicke("Command8");
    }
    QCOMPARE(b.text("Label5"), QStringLiteral("1000 $"));
    QCOMPARE(b.text("Label6"), QStringLiteral("7,9 %"));
    // 38 clicks are enough for 1000 + 38 * 500 = 20000; the last two check the upper limit. The
    // rate falls as the loan grows, from 7,9 % down to 5,8 %.
    for (int i = 0; i < 40; ++i) {
        b.klicke("Command9");
    }
    QCOMPARE(b.text("Label5"), QStringLiteral("20000 $"));
    QCOMPARE(b.text("Label6"), QStringLiteral("5,8 %"));
    // 36 * 500 = 18000, which brings the amount back to exactly 2000.
    for (int i = 0; i < 36; ++i) {
        b.klicke("Command8");
    }
    QCOMPARE(b.text("Label5"), QStringLiteral("2000 $"));

    b.spiel.s->setGeld(500.75);
    b.mitOk([&] { b.druecke(QStringLiteral("Kredit aufnehmen")); });
    QCOMPARE(b.spiel.meldungen().last(),
             QStringLiteral("Sie haben einen Kredit in Höhe von 2000 $ augenommen! Sie sollten ihn "
                            "möglichst schnell zurückzahlen."));
    // The cents are dropped when the loan is paid out: 500.75 + 2000 ends as 2500, not 2500.75 or
    // 2501.
    QCOMPARE(b.spiel.s->geld(), 2500.0);
    QVERIFY(!b.sichtbar("Command10"));
    QVERIFY(!b.sichtbar("Command8"));
    QVERIFY(!b.sichtbar("Command9"));
    QVERIFY(b.sichtbar("Command11"));
    QCOMPARE(b.text("Label7"), QStringLiteral("Sie haben bisher 0 $ an die Bank gezahlt."));
    QCOMPARE(b.summe(1), QStringLiteral("Gesamte Summe ihrer Kreditaufnahmen: 2000 $"));
    foto(b.spiel.w.get(), QStringLiteral("bank_kredit"));

    // The settlement charges the screen's amount at its rate: 156 $ a month.
    b.spiel.s->setGeld(100000);
    monatsende(b.spiel);
    QCOMPARE(b.text("Label7"), QStringLiteral("Sie haben bisher 156 $ an die Bank gezahlt."));
    QCOMPARE(b.summe(2), QStringLiteral("Gesamter Verlust durch Kreditrückzahlungen: 156 $"));
    // The charge does not compound: a second month adds the same 156 $ and gives 312 $. The
    // payments do not reduce the loan, which still costs the full 2000 $ to repay below.
    monatsende(b.spiel);
    QCOMPARE(b.summe(2), QStringLiteral("Gesamter Verlust durch Kreditrückzahlungen: 312 $"));

    // One dollar short of the loan is refused, and the repay button stays. Exactly 2000 $ is
    // enough and leaves the account at zero.
    b.spiel.s->setGeld(1999);
    b.mitOk([&] { b.druecke(QStringLiteral("Kredit zurückzahen")); });
    QCOMPARE(b.spiel.meldungen().last(),
             QStringLiteral("Sie haben nicht genug Geld um den Kredit zurück zu zahlen!"));
    QVERIFY(b.sichtbar("Command11"));
    b.spiel.s->setGeld(2000);
    // Pressed without mitOk because a successful repayment is expected to open no message box.
    b.druecke(QStringLiteral("Kredit zurückzahen"));
    QCOMPARE(b.spiel.s->geld(), 0.0);
    QVERIFY(b.sichtbar("Command10"));
    QVERIFY(!b.sichtbar("Command11"));
    QVERIFY(b.text("Label7").isEmpty());

    // A second loan adds to the total.
    b.klicke("Command9");
    b.mitOk([&] { b.druecke(QStringLiteral("Kredit aufnehmen")); });
    QCOMPARE(b.summe(1), QStringLiteral("Gesamte Summe ihrer Kreditaufnahmen: 4500 $"));
}

void TestBankScreen::aufEnglisch() {
    // Declared before the game so that the screens are built with the translation in place, and
    // destroyed after it.
    AufEnglisch en;
    QVERIFY(en.geladen);
    Bank b;
    // The amounts, terms, rates and totals come from the rules.
    const QStringList werte = {QStringLiteral("Label1"), QStringLiteral("Label2"),
                               QStringLiteral("Label3"), QStringLiteral("Label4"),
                               QStringLiteral("Label5"), QStringLiteral("Label6"),
                               QStringLiteral("Label7")};
    // Labels of the panel that the language check skips. They share names with the page's labels,
    // so each list has to go with its own widget.
    const QStringList summen = {QStringLiteral("Label1"), QStringLiteral("Label2"),
                                QStringLiteral("Label3")};
    QCOMPARE(kind<Glanzknopf::pmbutton>(b.panel, "Command1")->Caption(),
             QStringLiteral("Fixed deposit"));
    QCOMPARE(kind<Glanzknopf::pmbutton>(b.seite, "Command7")->Caption(),
             QStringLiteral("Make a deposit"));
    KEIN_DEUTSCH(b.seite, werte);
    KEIN_DEUTSCH(b.panel, summen);
    foto(b.spiel.w.get(), QStringLiteral("en-bank_festgeld"));

    // Found by object name, since the helpers that search by caption are used with the German
    // texts.
    emit kind<Glanzknopf::pmbutton>(b.panel, "Command2")->Click();
    QCOMPARE(b.seite->seite(), int(BankScreen::SeiteKredit));
    KEIN_DEUTSCH(b.seite, werte);
    foto(b.spiel.w.get(), QStringLiteral("en-bank_kredit"));
    // With a loan running the page offers to repay it.
    b.mitOk([&] { emit kind<Glanzknopf::pmbutton>(b.seite, "Command10")->Click(); });
    QVERIFY(b.sichtbar("Command11"));
    QCOMPARE(kind<Glanzknopf::pmbutton>(b.seite, "Command11")->Caption(),
             QStringLiteral("Repay the loan"));
    // Checked again because the running loan shows other texts than the offer, among them the
    // repay button and the sum paid so far.
    KEIN_DEUTSCH(b.seite, werte);
    foto(b.spiel.w.get(), QStringLiteral("en-bank_kredit_laeuft"));
}

// Supplies main() with the QApplication that widgets need. The moc file is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestBankScreen)
#include "test_bankscreen.moc"
