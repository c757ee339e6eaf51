// The stock page as the player drives it: choosing a company or a lot, the
// chart of the last eleven prices, buying through the quantity dialog, selling,
// and the price step while the bank view is shown.
#include "gastrolux/screens/bank/bankpanel.h"
#include "gastrolux/screens/bank/bankscreen.h"
#include "gastrolux/screens/bank/pricechart.h"
#include "screens/business/englishcheck.h"
#include "screens/businesstest.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

using namespace gastrolux;
using namespace gastrolux::test;

namespace {

// The dialog gives this same answer to letters and to an empty box.
const QString kUngueltig = QStringLiteral("Ungültige Eingabe! Geben Sie eine Zahl ein!");

// Opens the bank and switches to the share page, leaving the account at its starting 6000 $, which
// the tests' sums rely on. Companies and lots are chosen by real clicks in the panel's two lists;
// buying and selling go through the page's buttons, with a pilot answering the dialogs. Prices are
// written straight into the game state so that costs can be worked out by hand.
struct Aktienseite {
    LaufendesSpiel spiel;
    BankScreen* seite;
    BankPanel* panel;

    Aktienseite() {
        gibFilialen(*spiel.s, 1);
        spiel.w->menuKlick(10);
        seite = seiteAls<BankScreen>(spiel, Ansicht::BankAktien);
        panel = seite->panel();
        // The bank opens on the deposit page. Without this switch the share page's buttons would
        // count as invisible and the lists would stay hidden.
        emit knopfMit(panel, QStringLiteral("Aktien"))->Click();
    }
    QString text(const char* label) const { return kind<QLabel>(seite, label)->text(); }
    PriceChart* chart() const { return kind<PriceChart>(seite, "Picture1"); }
    bool sichtbar(const char* knopf) const { return kind<QWidget>(seite, knopf)->isVisible(); }
    void klicke(QListWidget* liste, int zeile) const {
        // An item view takes mouse events on its viewport, and visualItemRect() gives the row's
        // place in the viewport's coordinates, so the two have to be used together.
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {},
                          liste->visualItemRect(liste->item(zeile)).center());
    }
    // The row in the company list equals the index into Aktien, so firma(3) shows Aktien[3].
    void firma(int k) const { klicke(panel->firmenListe(), k); }
    // Here the row is the lot's position in the holdings, not a company index. It shifts when an
    // earlier lot is sold.
    void posten(int j) const { klicke(panel->postenListe(), j); }
    // Changes today's price in the state without telling the page. Call it before firma() or
    // posten(), whose click makes the page read the price.
    void setzeKurs(int firma, double kurs) const {
        spiel.s->Aktien[firma].Kurs[spiel.s->KursTag] = kurs;
    }
    /// "Aktien kaufen" of the page with the quantity dialog answered by `imDialog`.
    void kaufe(const std::function<void(QWidget*)>& imDialog, int meldungen = 0) {
        // The pilot is given the game's clock so that it can notice a dialog that opens while the
        // clock is running; the count checked at the end must be zero.
        ModalPilot pilot(spiel.uhr());
        pilot.dann(imDialog);
        // Message boxes come after the quantity dialog in the queue, because they are opened by
        // what is pressed inside it. `meldungen` must be their exact number, or the check for open
        // answers fails.
        for (int n = 0; n < meldungen; ++n) {
            pilot.ok();
        }
        // Does not return until the modal dialog is closed, so the checks below already see the
        // finished purchase or refusal.
        emit kind<Glanzknopf::pmbutton>(seite, "Command12")->Click();
        QCOMPARE(pilot.offen(), 0);
        QCOMPARE(pilot.mitLaufenderUhr, 0);
    }
    // A lot has to be chosen first, since the sell button belongs to the lot display. The single
    // answer is for the message naming the proceeds.
    void verkaufe() {
        ModalPilot pilot;
        pilot.ok();
        emit kind<Glanzknopf::pmbutton>(seite, "Command13")->Click();
        QCOMPARE(pilot.offen(), 0);
    }
};

/// Types `menge` into the dialog's box and presses "Aktien kaufen".
std::function<void(QWidget*)> mit(const QString& menge, QString* kosten = nullptr) {
    // The lambda runs later, inside the dialog, so it keeps its own copy of the quantity. `kosten`
    // is copied as a pointer, and the string it points to must live until the dialog is done.
    return [=](QWidget* d) {
        auto* box = kind<QLineEdit>(d, "Text1");
        box->setText(menge);
        // Read between typing and pressing: the cost follows the text of the box, and the dialog
        // may be gone after the press.
        if (kosten) {
            *kosten = kind<QLabel>(d, "Label2")->text();
        }
        emit knopfMit(d, QStringLiteral("Aktien kaufen"))->Click();
    };
}

}  // namespace

// Every slot starts a game of its own, so prices, lots and money do not carry over from one to the
// next.
class TestStockPage : public QObject {
    Q_OBJECT

private slots:
    void kursverlaufDerElfTage();
    void kaufenImDialog();
    void abbrechenUndUngueltig();
    void verkaufen();
    void kursschrittNurAufDerSeite();
    void aufEnglisch();
};

void TestStockPage::kursverlaufDerElfTage() {
    Aktienseite a;
    GameState& s = *a.spiel.s;
    // Before a company is chosen the chart has no points at all, which is different from a flat
    // curve.
    QVERIFY(!a.chart()->punkte());
    QCOMPARE(a.chart()->geometry().topLeft(), QPoint(4, 38));
    QCOMPARE(a.text("Label8"), QStringLiteral("Kursverlauf"));
    QCOMPARE(kind<QLabel>(a.panel, "Label4")->text(), QStringLiteral("Aktien in ihrem Besitz:"));
    QCOMPARE(kind<QLabel>(a.panel, "Label5")->text(), QStringLiteral("Sonstige Aktien:"));
    QCOMPARE(a.panel->firmenListe()->count(), 16);
    QCOMPARE(a.panel->postenListe()->count(), 0);

    // A known history: 100 for six steps, then rising by 20 a step to 200 today.
    const std::array<double, 11> kurse{100, 100, 100, 100, 100, 100, 120, 140, 160, 180, 200};
    // Fills the ten steps before today and today itself, so index 10 is the current price. It has
    // to happen before the click below, from which the chart takes its points.
    for (int i = 0; i <= 10; ++i) {
        s.Aktien[3].Kurs[s.KursTag - 10 + i] = kurse[i];
    }
    a.firma(3);
    QVERIFY(a.chart()->punkte());
    const auto& p = *a.chart()->punkte();
    for (int i = 0; i <= 10; ++i) {
        // Points lie 45 pixels apart from x = 50, and a higher price lies further up. A price of
        // 100 gives y = 225, and today's 200 gives the point (500, 125).
        QCOMPARE(p[i], QPointF(50 + 45 * i, 325 - kurse[i]));
    }
    QCOMPARE(a.text("Label9"), s.Aktien[3].Name);
    QCOMPARE(a.text("Label11"), QStringLiteral("Aktueller Kurs: 200 €"));
    // Holding and purchase price belong to a lot, so they stay empty for a company picked from the
    // list, and buying is offered instead of selling.
    QVERIFY(a.text("Label10").isEmpty());
    QVERIFY(a.text("Label12").isEmpty());
    QVERIFY(a.sichtbar("Command12"));
    QVERIFY(!a.sichtbar("Command13"));

    // The painted curve: blue on the flat part at y = 225 and on the rise,
    // the backdrop a few pixels away.
    const QImage bild = a.chart()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Tests for a range of blue rather than one exact colour, so that slightly blended pixels of
    // the line still count.
    auto blau = [&](int x, int y) {
        const QColor c = bild.pixelColor(x, y);
        return c.blue() > 200 && c.red() < 90 && c.green() < 90;
    };
    // x = 72 lies between the first two points at 50 and 95, where both prices are 100 and the
    // line is flat.
    QVERIFY(blau(72, 225));
    // x = 387 lies about halfway between the points for 140 and 160, so the line passes near the
    // height for 150, which is y = 175.
    QVERIFY(blau(50 + 45 * 7 + 22, 325 - 150));
    QVERIFY(!blau(72, 230));
    QVERIFY(!blau(72, 200));
    foto(a.spiel.w.get(), QStringLiteral("bank_aktien"));
}

void TestStockPage::kaufenImDialog() {
    Aktienseite a;
    GameState& s = *a.spiel.s;
    a.setzeKurs(2, 69);
    a.firma(2);

    // Too many for the money: refused, no lot.
    QString kosten;
    QString anfang;
    a.kaufe(
        [&](QWidget* d) {
            QCOMPARE(d->objectName(), QStringLiteral("Mengenwahl"));
            QCOMPARE(kind<QLabel>(d, "Label1")->text(),
                     QStringLiteral("Wieviele Aktien der Firma möchten Sie kaufen?"));
            // Taken before anything is typed: the dialog opens with 50 shares, and 50 * 69 = 3450.
            anfang = kind<QLabel>(d, "Label2")->text();
            foto(a.spiel.w.get(), QStringLiteral("bank_aktien_dialog"));
            // Hands over to the helper for 100 shares. They cost 6900 €, more than the 6000 in the
            // account, so one message box follows and the purchase is refused.
            mit(QStringLiteral("100"), &kosten)(d);
        },
        1);
    QCOMPARE(anfang, QStringLiteral("Kosten: 3450 €"));
    QCOMPARE(kosten, QStringLiteral("Kosten: 6900 €"));
    QCOMPARE(a.spiel.meldungen(), QStringList{QStringLiteral("Sie haben nicht genug Geld!")});
    // DepotAnzahl is the index of the last lot, so -1 means none, and the first purchase below
    // makes it 0.
    QCOMPARE(s.DepotAnzahl, int16_t(-1));
    QCOMPARE(s.geld(), 6000.0);
    // A refusal changes nothing: the company stays chosen in the list as on the page.
    QCOMPARE(a.panel->firmenListe()->currentRow(), 2);
    QCOMPARE(a.text("Label9"), s.Aktien[2].Name);

    // The box kept "100"; 50 at 69 cost 3450.
    QString wiederAngezeigt;
    a.kaufe([&](QWidget* d) {
        wiederAngezeigt = kind<QLineEdit>(d, "Text1")->text();
        mit(QStringLiteral("50"))(d);
    });
    QCOMPARE(wiederAngezeigt, QStringLiteral("100"));
    // 6000 - 50 * 69 = 2550.
    QCOMPARE(s.geld(), 2550.0);
    QCOMPARE(s.DepotAnzahl, int16_t(0));
    QCOMPARE(a.panel->postenListe()->count(), 1);
    QCOMPARE(a.panel->postenListe()->item(0)->text(), s.Aktien[2].Name);
    QCOMPARE(a.text("Label10"), QStringLiteral("Aktien der Firma in ihrem Besitz: 50"));
    QCOMPARE(a.text("Label12"), QStringLiteral("Einkaufspreis 69 €"));
    // After buying, the page shows the new lot, so selling takes the place of buying.
    QVERIFY(a.sichtbar("Command13"));
    QVERIFY(!a.sichtbar("Command12"));

    // The same company again: a second lot. A cost equal to the money is allowed.
    a.firma(2);
    // Exactly 20 * 69, so the purchase must go through and leave nothing.
    s.setGeld(1380);
    a.kaufe(mit(QStringLiteral("20")));
    QCOMPARE(s.geld(), 0.0);
    // Shares of one company bought in two goes stay two lots; they are not merged.
    QCOMPARE(a.panel->postenListe()->count(), 2);
    QCOMPARE(a.panel->postenListe()->item(1)->text(), s.Aktien[2].Name);
    foto(a.spiel.w.get(), QStringLiteral("bank_aktien_posten"));
}

void TestStockPage::abbrechenUndUngueltig() {
    Aktienseite a;
    a.setzeKurs(0, 10);
    a.firma(0);
    QStringList kostenTexte;
    a.kaufe(
        [&](QWidget* d) {
            auto* box = kind<QLineEdit>(d, "Text1");
            auto* kosten = kind<QLabel>(d, "Label2");
            // Both inputs leave the cost text empty and bring up the message. It opens on top of
            // the dialog, which must survive it, so both answers are used while this one step is
            // still running.
            for (const QString& t : {QStringLiteral("abc"), QString()}) {
                box->setText(t);
                kostenTexte << kosten->text();
                emit knopfMit(d, QStringLiteral("Aktien kaufen"))->Click();
                QVERIFY(d->isVisible());  // stays open after the message
            }
            // The loop left the box empty, so the typed digit stands alone and costs 7 * 10 = 70
            // €.
            QTest::keyClicks(box, QStringLiteral("7"));
            kostenTexte << kosten->text();
            emit knopfMit(d, QStringLiteral("Abbrechen"))->Click();
        },
        2);
    QCOMPARE(a.spiel.meldungen(), (QStringList{kUngueltig, kUngueltig}));
    // The extra brackets keep the commas in the braces from being read as further macro arguments.
    QCOMPARE(kostenTexte, (QStringList{QString(), QString(), QStringLiteral("Kosten: 70 €")}));
    QCOMPARE(a.spiel.s->DepotAnzahl, int16_t(-1));
    QCOMPARE(a.spiel.s->geld(), 6000.0);
    QString danach;
    a.kaufe([&](QWidget* d) {
        danach = kind<QLineEdit>(d, "Text1")->text();
        emit knopfMit(d, QStringLiteral("Abbrechen"))->Click();
    });
    // Cancelling puts the quantity back to 50 instead of keeping the 7. A purchase refused for
    // lack of money keeps its number, as kaufenImDialog() shows.
    QCOMPARE(danach, QStringLiteral("50"));
}

void TestStockPage::verkaufen() {
    Aktienseite a;
    GameState& s = *a.spiel.s;
    // Three lots of ten shares at 10 each cost 300 together, which leaves 5700. The company is
    // chosen anew in each round because a purchase switches the page to the lot.
    for (int k : {4, 5, 6}) {
        a.setzeKurs(k, 10);
        a.firma(k);
        a.kaufe(mit(QStringLiteral("10")));
    }
    QCOMPARE(s.geld(), 5700.0);
    // The price is raised before the lot is clicked, so the sale brings 10 * 80 = 800 rather than
    // the 100 paid.
    a.setzeKurs(4, 80);
    a.posten(0);
    QCOMPARE(a.text("Label10"), QStringLiteral("Aktien der Firma in ihrem Besitz: 10"));
    QCOMPARE(a.text("Label11"), QStringLiteral("Aktueller Kurs: 80 €"));
    a.verkaufe();
    QCOMPARE(a.spiel.meldungen(),
             QStringList{QStringLiteral("Die Aktien wurden für 800 $ verkauft!")});
    QCOMPARE(s.geld(), 6500.0);
    // The other lots keep their order; the page shows the first company.
    QCOMPARE(a.panel->postenListe()->count(), 2);
    QCOMPARE(a.panel->postenListe()->item(0)->text(), s.Aktien[5].Name);
    QCOMPARE(a.panel->postenListe()->item(1)->text(), s.Aktien[6].Name);
    QCOMPARE(a.text("Label9"), s.Aktien[0].Name);
    QVERIFY(a.sichtbar("Command12"));
    QVERIFY(!a.sichtbar("Command13"));
    QVERIFY(a.text("Label10").isEmpty());

    // Sold down to no lot at all.
    a.posten(1);
    a.verkaufe();
    a.posten(0);
    a.verkaufe();
    QCOMPARE(a.panel->postenListe()->count(), 0);
    QCOMPARE(s.DepotAnzahl, int16_t(-1));
    QVERIFY(a.sichtbar("Command12"));
}

void TestStockPage::kursschrittNurAufDerSeite() {
    Aktienseite a;
    GameState& s = *a.spiel.s;
    a.firma(7);
    const int tag = s.KursTag;
    // A copy, not a reference, because the clock step below gives the chart new points.
    const auto vorher = *a.chart()->punkte();
    s.Datum = QDate(2000, 3, 5);
    a.spiel.sitzung->uhr().tick();
    QCOMPARE(s.KursTag, tag + 1);
    // The curve moved one step to the left and today's price is the next one.
    const auto nachher = *a.chart()->punkte();
    // The x positions are fixed by the index, so only the heights move: each point takes the
    // height of its right-hand neighbour. The new last point has no predecessor here, and its
    // price is checked through the label.
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(nachher[i].y(), vorher[i + 1].y());
    }
    // The new price is made by the game, so the expected text is built from the state instead of a
    // fixed number.
    QCOMPARE(a.text("Label11"), QStringLiteral("Aktueller Kurs: ") +
                                    zweiStellen(s.Aktien[7].Kurs[tag + 1]) + QStringLiteral(" €"));
    // A price step is no bank refresh: the company list keeps its highlight.
    QCOMPARE(a.panel->firmenListe()->currentRow(), 7);

    // With a lot chosen the whole lot display follows.
    a.kaufe(mit(QStringLiteral("1")));
    s.Datum = QDate(2000, 3, 16);
    a.spiel.sitzung->uhr().tick();
    QCOMPARE(a.text("Label11"), QStringLiteral("Aktueller Kurs: ") +
                                    zweiStellen(s.Aktien[7].Kurs[tag + 2]) + QStringLiteral(" €"));
    QVERIFY(a.text("Label10").endsWith(QStringLiteral(": 1")));

    // Outside the bank view the step moves the pointer and leaves the page alone.
    a.spiel.w->menuKlick(6);
    // Kept from before the step. The price moves on while the bank is closed, yet the label must
    // still show the old text.
    const QString alt = a.text("Label11");
    s.Datum = QDate(2000, 3, 27);
    a.spiel.sitzung->uhr().tick();
    QCOMPARE(s.KursTag, tag + 3);
    QCOMPARE(a.text("Label11"), alt);
}

void TestStockPage::aufEnglisch() {
    AufEnglisch en;
    QVERIFY(en.geladen);
    // Set up by hand because the Aktienseite fixture finds its button by the German caption
    // "Aktien". The translation is loaded first so that the screens are built in English.
    LaufendesSpiel spiel;
    gibFilialen(*spiel.s, 1);
    spiel.w->menuKlick(10);
    auto* seite = seiteAls<BankScreen>(spiel, Ansicht::BankAktien);
    BankPanel* panel = seite->panel();
    QCOMPARE(kind<Glanzknopf::pmbutton>(panel, "Command3")->Caption(), QStringLiteral("Shares"));
    emit kind<Glanzknopf::pmbutton>(panel, "Command3")->Click();
    QCOMPARE(seite->seite(), int(BankScreen::SeiteAktien));
    const auto text = [&](const char* label) { return kind<QLabel>(seite, label)->text(); };
    // The company's name, holding, price and purchase price come from the rules,
    // the lists hold lots and companies.
    const QStringList werte = {QStringLiteral("Label9"), QStringLiteral("Label10"),
                               QStringLiteral("Label11"), QStringLiteral("Label12")};
    const QStringList panelWerte = {QStringLiteral("Label1"), QStringLiteral("Label2"),
                                    QStringLiteral("Label3"), QStringLiteral("List1"),
                                    QStringLiteral("List2")};
    // Fixed before the company is clicked. Ten shares then cost 690, well within the starting
    // money, so no refusal gets in the way.
    spiel.s->Aktien[2].Kurs[spiel.s->KursTag] = 69;
    QListWidget* firmen = panel->firmenListe();
    QTest::mouseClick(firmen->viewport(), Qt::LeftButton, {},
                      firmen->visualItemRect(firmen->item(2)).center());
    QCOMPARE(text("Label8"), QStringLiteral("Price history"));
    QCOMPARE(kind<QLabel>(panel, "Label4")->text(), QStringLiteral("Shares you own:"));
    KEIN_DEUTSCH(seite, werte);
    KEIN_DEUTSCH(panel, panelWerte);
    foto(spiel.w.get(), QStringLiteral("en-bank_aktien"));

    QStringList imDialog;
    ModalPilot pilot(spiel.uhr());
    pilot.dann([&](QWidget* d) {
        QCOMPARE(kind<QLabel>(d, "Label1")->text(),
                 QStringLiteral("How many of the company's shares would you like to buy?"));
        QVERIFY(knopfMit(d, QStringLiteral("Cancel")));
        // The cost below the box comes from the rules.
        imDialog = deutscheTexte(d, {QStringLiteral("Label2")});
        foto(spiel.w.get(), QStringLiteral("en-bank_aktien_dialog"));
        kind<QLineEdit>(d, "Text1")->setText(QStringLiteral("10"));
        emit kind<Glanzknopf::pmbutton>(d, "Command1")->Click();
    });
    emit kind<Glanzknopf::pmbutton>(seite, "Command12")->Click();
    QCOMPARE(pilot.offen(), 0);
    QVERIFY2(imDialog.isEmpty(), qPrintable(imDialog.join(QStringLiteral(" | "))));
    QCOMPARE(panel->postenListe()->count(), 1);
    QVERIFY(kind<QWidget>(seite, "Command13")->isVisible());
    QCOMPARE(kind<Glanzknopf::pmbutton>(seite, "Command13")->Caption(),
             QStringLiteral("Sell shares"));
    // A second pass, since owning a lot fills in the holding and purchase price and brings up the
    // sell button.
    KEIN_DEUTSCH(seite, werte);
    foto(spiel.w.get(), QStringLiteral("en-bank_aktien_posten"));
}

// Creates the application object the widgets need and runs the slots; the moc output is included
// because the test class lives in this source file.
QTEST_MAIN(TestStockPage)
#include "test_stockpage.moc"
