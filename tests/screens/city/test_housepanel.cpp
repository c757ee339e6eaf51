// The house panel as a player uses it: searching, paging, the usage choice,
// renting and buying as branch or warehouse, cancelling and missing money.
#include "gastrolux/city/cityview.h"
#include "gastrolux/screens/city/housepanel.h"
#include "gastrolux/screens/city/searchpanel.h"
#include "gastrolux/screens/common/namedialog.h"
#include "gastrolux/screens/common/picturearea.h"
#include "gastrolux/screens/frame/topbar.h"
#include "screens/business/englishcheck.h"
#include "screens/screentest.h"

#include <QClipboard>
#include <QLabel>

using namespace gastrolux;
using namespace gastrolux::test;

namespace {

/// Leaves exactly the houses `nummern` on offer, each small with the same figures.
QList<int16_t> biete(GameState& s, std::initializer_list<int> nummern) {
    // HausAnzahl is the highest valid index, not a count, hence the <=. Every house is taken off
    // offer first, so that none offered by the new game can slip in between the wanted ones; an
    // empty list leaves nothing on offer.
    for (int i = 0; i <= s.HausAnzahl; ++i) {
        s.Haeuser[i].Angebot = kNichtAngeboten;
    }
    QList<int16_t> liste;
    for (int h : nummern) {
        Haus& haus = s.Haeuser[h];
        // 0 is a valid offer and not "none"; a house off the market carries kNichtAngeboten
        // instead.
        haus.Angebot = 0;
        haus.Miete = 1203;
        haus.Kaufpreis = 65402;
        haus.Kunden = 2345;
        liste << static_cast<int16_t>(h);
    }
    return liste;
}

// A running game with houses 12, 40 and 77 on offer and the search button already pressed, so that
// each test using it starts with house 12 in the panel. Members are initialised in the order they
// are declared: the game must stand before biete() can change its state, and the offers must be
// set before the constructor body starts the search.
struct Panel {
    LaufendesSpiel spiel;
    QList<int16_t> haeuser;
    HousePanel* p;

    Panel() : haeuser(biete(*spiel.s, {12, 40, 77})), p(hausPanel(*spiel.w)) {
        emit suchPanel(*spiel.w)->suchenKnopf()->Click();
    }
    GameState& s() { return *spiel.s; }
    // Dereferences the current offer without asking whether there is one, so call it only while at
    // least one house is on offer.
    int gezeigt() { return *p->angebote().haus(); }
};

/// Notes in order each time the city view appears and each modal screen opens.
class Abfolge : public QObject {
public:
    // A filter on the application object sees the events of all widgets, including dialogs that do
    // not exist yet. Recording starts here, so whatever was shown earlier is not in the list.
    explicit Abfolge(QWidget* stadt) : stadt_(stadt) { qApp->installEventFilter(this); }
    ~Abfolge() override { qApp->removeEventFilter(this); }
    QStringList folge;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show) {
            auto* w = qobject_cast<QWidget*>(o);
            if (w == stadt_) {
                folge << QStringLiteral("Stadt");
            } else if (w && w->isWindow() && w->isModal()) {
                folge << w->objectName();
            }
        }
        // Returning false lets the event travel on; the filter only listens and must not keep a
        // window from being shown.
        return false;
    }

private:
    // Not owned; it serves merely to recognise the city view by its address.
    QWidget* stadt_;
};

}  // namespace

class TestHousePanel : public QObject {
    Q_OBJECT

private slots:
    void suchenZeigtErstesHaus();
    void blaetternRundherum();
    void doppelklickIstZweiterDruck();
    void nutzungAlsLager();
    void hoverFarben();
    void filialeMieten();
    void mietenOhneGeld();
    void mietenAbbrechen();
    void stadtErstAmEnde_data();
    void stadtErstAmEnde();
    void lagerMieten();
    void langerNameGekuerzt_data();
    void langerNameGekuerzt();
    void kaufen_data();
    void kaufen();
    void keinAngebotMehr();
    void panelKnoepfeInnerhalbDesRahmens();
    void aufEnglisch();
};

void TestHousePanel::suchenZeigtErstesHaus() {
    Panel t;
    MainWindow& w = *t.spiel.w;
    QVERIFY(suchPanel(w)->isHidden());
    QVERIFY(t.p->isVisible());
    QCOMPARE(t.gezeigt(), 12);
    QCOMPARE(t.p->groesse()->text(), QStringLiteral("Grösse: Klein"));
    QCOMPARE(t.p->kunden()->text(), QStringLiteral("Potenzielle Kunden: 2345"));
    QCOMPARE(t.p->miete()->text(), QStringLiteral("Miete: 1203 $"));
    QCOMPARE(t.p->kaufpreis()->text(), QStringLiteral("Kaufpreis: 65402 $"));
    // The map scrolls so that the house's corner lies 150 right of and 100 below the scroll
    // position.
    QCOMPARE(t.s().ScrollLinks, t.s().Haeuser[12].X - 150);
    QCOMPARE(t.s().ScrollOben, t.s().Haeuser[12].Y - 100);
    // Back in the city the search panel returns without its first hint.
    w.menuKlick(0);
    QVERIFY(suchPanel(w)->isVisible());
    QVERIFY(suchPanel(w)->hinweis()->isHidden());
}

// Walks the offers 12, 40, 77 past both ends: left from 12 wraps to 77, right from there wraps to
// 12, two more steps right reach 77 again and a third returns to 12. The map has to follow a
// wrapped step too.
void TestHousePanel::blaetternRundherum() {
    Panel t;
    emit t.p->pfeil(false)->gedrueckt({3, 3});
    QCOMPARE(t.gezeigt(), 77);
    QCOMPARE(t.s().ScrollLinks, t.s().Haeuser[77].X - 150);
    emit t.p->pfeil(true)->gedrueckt({3, 3});
    QCOMPARE(t.gezeigt(), 12);
    emit t.p->pfeil(true)->gedrueckt({3, 3});
    emit t.p->pfeil(true)->gedrueckt({3, 3});
    QCOMPARE(t.gezeigt(), 77);
    emit t.p->pfeil(true)->gedrueckt({3, 3});
    QCOMPARE(t.gezeigt(), 12);
}

void TestHousePanel::doppelklickIstZweiterDruck() {
    Panel t;
    // A double click as a widget receives it: press, release, then a
    // double-click event in place of the second press, and its release.
    QWidget* rechts = t.p->findChild<QWidget*>(QStringLiteral("PfeilRechts"));
    QTest::mouseClick(rechts, Qt::LeftButton);
    QTest::mouseDClick(rechts, Qt::LeftButton);
    QTest::mouseRelease(rechts, Qt::LeftButton);
    // Two steps from 12: the click leads to 40 and the double-click event on to 77. An arrow that
    // ignored double-click events would stop at 40.
    QCOMPARE(t.gezeigt(), 77);
    // The same through the window system, where Qt turns the second press itself.
    QWidget* links = t.p->findChild<QWidget*>(QStringLiteral("PfeilLinks"));
    QWindow* fenster = links->window()->windowHandle();
    // The window expects positions in its own coordinates, so the arrow's centre is mapped to it
    // first. Both presses have to count: 77 to 40, then 40 to 12.
    QTest::mouseDClick(fenster, Qt::LeftButton, {},
                       links->mapTo(links->window(), links->rect().center()));
    QCOMPARE(t.gezeigt(), 12);
}

// As a warehouse a house costs a quarter, with the fraction dropped: 1203 / 4 = 300.75 shows as
// 300, and 65402 / 4 = 16350.5 as 16350. Going back to branch use must bring the full figures
// back, so the quarter may not overwrite the house's own values.
void TestHousePanel::nutzungAlsLager() {
    Panel t;
    emit t.p->haken(true)->gedrueckt({3, 3});
    QVERIFY(t.p->angebote().alsLager);
    QCOMPARE(t.p->miete()->text(), QStringLiteral("Miete: 300 $"));
    QCOMPARE(t.p->kaufpreis()->text(), QStringLiteral("Kaufpreis: 16350 $"));
    QVERIFY(t.p->haken(true)->bild() != t.p->haken(false)->bild());
    maus(t.p->nutzungLabel(false), QEvent::MouseButtonPress);
    QVERIFY(!t.p->angebote().alsLager);
    QCOMPARE(t.p->kaufpreis()->text(), QStringLiteral("Kaufpreis: 65402 $"));
    // Every arrow press returns to "Als Filiale".
    emit t.p->haken(true)->gedrueckt({3, 3});
    emit t.p->pfeil(true)->gedrueckt({3, 3});
    QVERIFY(!t.p->angebote().alsLager);
    QCOMPARE(t.p->miete()->text(), QStringLiteral("Miete: 1203 $"));
}

void TestHousePanel::hoverFarben() {
    Panel t;
    // Despite its name, HoverFarbe holds the colour of a label at rest; the label under the mouse
    // turns white.
    const QColor normal = QColor::fromRgba(t.s().HoverFarbe);
    QCOMPARE(normal, t.p->normalFarbe());
    auto farbe = [&](bool lager) {
        return t.p->nutzungLabel(lager)->palette().color(QPalette::WindowText);
    };
    maus(t.p->nutzungLabel(true), QEvent::MouseMove);
    QCOMPARE(farbe(true), QColor(Qt::white));
    QCOMPARE(farbe(false), normal);
    // A move over the panel itself, away from the labels, is what takes the highlight back.
    maus(t.p, QEvent::MouseMove, {100, 560});
    QCOMPARE(farbe(true), normal);
}

void TestHousePanel::filialeMieten() {
    Panel t;
    MainWindow& w = *t.spiel.w;
    Session& sitzung = *t.spiel.sitzung;
    // The answers are lined up before the button is pressed, because Click() comes back only when
    // the rental with all its dialogs is over. What can be seen only while a dialog is open is
    // therefore stored in locals and checked afterwards.
    ModalPilot pilot(t.spiel.uhr());
    QString vorschlag;
    bool markiert = false;
    bool stadtSichtbar = true;
    pilot.dann([&](QWidget* d) {
        stadtSichtbar = stadt(w)->isVisible();
        QCOMPARE(d->objectName(), QStringLiteral("Form3"));
        auto* feld = d->findChild<QLineEdit*>();
        vorschlag = feld->text();
        // The whole suggestion is selected, so typing replaces it at once.
        markiert = feld->selectedText() == feld->text();
        feld->setText(QStringLiteral("Zum Goldenen Löffel"));
        QTest::keyClick(feld, Qt::Key_Return);  // Enter acts as "OK"
    });
    pilot.ok();
    emit t.p->mietenKnopf()->Click();
    QCOMPARE(pilot.mitLaufenderUhr, 0);
    QVERIFY(!stadtSichtbar);
    // The suggested number is FilialenAnzahl + 2: the field starts at -1 for "no branch", which
    // gives 1 for the first.
    QCOMPARE(vorschlag, QStringLiteral("Filiale Nr. 1"));
    QVERIFY(markiert);
    QCOMPARE(t.spiel.meldungen(),
             QStringList{QStringLiteral("Sie müssen 2000$ für die Einrichtung der Küche zahlen.")});
    // 6000 at the start less 2000 for the kitchen. The rent of 1203 is not taken on signing.
    QCOMPARE(topBar(w)->geld()->text(), QStringLiteral("4000"));
    QCOMPARE(t.s().FilialenAnzahl, 0);
    QCOMPARE(t.s().Filialen[0].HausNr, 12);
    QCOMPARE(topBar(w)->filialName()->text(), QStringLiteral("Zum Goldenen Löffel"));
    QVERIFY(suchPanel(w)->isVisible());
    QVERIFY(stadt(w)->isVisible());
    QVERIFY(sitzung.uhrLaeuft());
    // The marker stands on the new branch's house, 100 right of and 160 below its corner.
    const Haus& h = t.s().Haeuser[12];
    // Besides the marker's 100 and 160, both sums contain another 260 (360 - 100 and 420 - 160),
    // the distance between the buffer's origin and the scroll position. The final 11 and 16 pick a
    // point inside the marker, and the same point is read from its picture below.
    const QPoint marke(h.X - t.s().ScrollLinks + 360 + 11, h.Y - t.s().ScrollOben + 420 + 16);
    const QImage markerBild(datenOrdner() + QStringLiteral("/res/ress.bmp"));
    // The mask drops the alpha byte, which may differ between the buffer and the loaded picture
    // though the colours agree.
    QCOMPARE(stadt(w)->puffer().pixel(marke) & 0xFFFFFF, markerBild.pixel(11, 16) & 0xFFFFFF);
    // The house has left the offers.
    emit suchPanel(w)->suchenKnopf()->Click();
    QCOMPARE(t.p->angebote().Angebote, (std::vector<int16_t>{40, 77}));
}

// Renting may lead into debt: 1500 - 2000 = -500, and the branch is founded all the same. Buying
// is stricter and is refused when the money falls short, see kaufen().
void TestHousePanel::mietenOhneGeld() {
    Panel t;
    t.s().setGeld(1500);
    ModalPilot pilot(t.spiel.uhr());
    pilot.benenne(QStringLiteral("Pleite-Pizza"));
    pilot.ok();
    emit t.p->mietenKnopf()->Click();
    QCOMPARE(topBar(*t.spiel.w)->geld()->text(), QStringLiteral("-500"));
    QCOMPARE(t.s().Filialen[0].Name, QStringLiteral("Pleite-Pizza"));
}

// Cancelling the name dialog has to leave everything as it was: no branch (-1), the full 6000,
// house 12 still on offer, and the house panel still open so that the player can go on choosing.
// No message follows, so the pilot gets a single step.
void TestHousePanel::mietenAbbrechen() {
    Panel t;
    MainWindow& w = *t.spiel.w;
    Session& sitzung = *t.spiel.sitzung;
    ModalPilot pilot(t.spiel.uhr());
    pilot.benenne(QStringLiteral("egal"), QStringLiteral("Abbrechen"));
    emit t.p->mietenKnopf()->Click();
    QCOMPARE(pilot.mitLaufenderUhr, 0);
    QVERIFY(t.spiel.meldungen().isEmpty());
    QCOMPARE(t.s().FilialenAnzahl, -1);
    QCOMPARE(t.s().geld(), 6000.0);
    QCOMPARE(t.s().Haeuser[12].Angebot, 0);
    QVERIFY(stadt(w)->isVisible());
    QVERIFY(t.p->isVisible());
    QVERIFY(sitzung.uhrLaeuft());
}

// Buying a branch has no row here because it brings no message after the name dialog, as
// kaufen_data() shows, so the sequence of three entries would not fit it.
void TestHousePanel::stadtErstAmEnde_data() {
    QTest::addColumn<bool>("alsLager");
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<QString>("dialog");
    QTest::newRow("Filiale mieten") << false << "Mieten"
                                    << "Form3";
    QTest::newRow("Lager mieten") << true << "Mieten"
                                  << "Form11";
    QTest::newRow("Lager kaufen") << true << "Kaufen"
                                  << "Form11";
}

void TestHousePanel::stadtErstAmEnde() {
    // The map stays away from the name dialog through the message that
    // follows it; only the end of the rent or purchase brings it back.
    QFETCH(bool, alsLager);
    QFETCH(QString, knopf);
    QFETCH(QString, dialog);
    Panel t;
    t.s().setGeld(100000);
    MainWindow& w = *t.spiel.w;
    // This local hides the helper function stadt() used in the other tests; from here on the name
    // means the widget.
    QWidget* stadt = w.findChild<CityView*>();
    QVERIFY(stadt && stadt->isVisible());
    emit t.p->findChild<PictureArea*>(alsLager ? "Image20" : "Image19")->gedrueckt({3, 3});
    // Created after the Panel, so that the city view's first appearance at the start of the game
    // is not recorded.
    Abfolge abfolge(stadt);
    ModalPilot pilot(t.spiel.uhr());
    pilot.benenne(QStringLiteral("Neu")).ok();
    emit t.p->findChild<Glanzknopf::pmbutton*>(knopf)->Click();
    QCOMPARE(pilot.offen(), 0);
    // The whole list is compared, so a city view that flashed up between dialog and message would
    // fail as an extra entry.
    QCOMPARE(abfolge.folge, (QStringList{dialog, QStringLiteral("PMBOX_"), "Stadt"}));
    QVERIFY(stadt->isVisible());
}

void TestHousePanel::lagerMieten() {
    Panel t;
    MainWindow& w = *t.spiel.w;
    // 2 is the highest index in use, so the new warehouse goes to index 3 and is offered the name
    // "Lager Nr. 4".
    t.s().LagerAnzahl = 2;
    emit t.p->pfeil(true)->gedrueckt({3, 3});
    // The usage is chosen after paging, since an arrow press sets it back to branch.
    emit t.p->haken(true)->gedrueckt({3, 3});
    ModalPilot pilot(t.spiel.uhr());
    QString vorschlag;
    pilot.dann([&](QWidget* d) {
        QCOMPARE(d->objectName(), QStringLiteral("Form11"));
        QVERIFY(!knopfMit(d, QStringLiteral("Abbrechen")));
        // There is no way out but "OK": Esc leaves it open.
        QTest::keyClick(d, Qt::Key_Escape);
        QVERIFY(d->isVisible());
        auto* feld = d->findChild<QLineEdit*>();
        vorschlag = feld->text();
        feld->setText(QStringLiteral("Kühlhaus"));
        emit knopfMit(d, QStringLiteral("OK"))->Click();
    });
    pilot.ok();
    emit t.p->mietenKnopf()->Click();
    QCOMPARE(vorschlag, QStringLiteral("Lager Nr. 4"));
    QCOMPARE(t.s().LagerAnzahl, 3);
    QCOMPARE(t.s().Lagerhaeuser[3].Name, QStringLiteral("Kühlhaus"));
    QCOMPARE(t.s().Lagerhaeuser[3].HausNr, 40);
    // Unlike a branch with its kitchen, a rented warehouse costs nothing on signing.
    QCOMPARE(t.s().geld(), 6000.0);
    QCOMPARE(t.spiel.meldungen().size(), 1);
    QVERIFY(t.spiel.meldungen().first().startsWith(
        QStringLiteral("Sie haben ein neues Lager gemietet.")));
    QVERIFY(suchPanel(w)->isVisible());
    QVERIFY(stadt(w)->isVisible());
    QCOMPARE(pilot.mitLaufenderUhr, 0);
}

void TestHousePanel::langerNameGekuerzt_data() {
    QTest::addColumn<bool>("alsLager");
    QTest::newRow("Filiale") << false;
    QTest::newRow("Lager") << true;
}

void TestHousePanel::langerNameGekuerzt() {
    // A name pasted into the field stops at the length the screens can show,
    // however long the clipboard's text.
    QFETCH(bool, alsLager);
    Panel t;
    t.s().setGeld(100000);
    emit t.p->findChild<PictureArea*>(alsLager ? "Image20" : "Image19")->gedrueckt({3, 3});
    // The phrase has 27 characters with its trailing blank; 1300 copies make 35100, cut to 32767.
    const QString lang = u"Zur goldenen Gans am Markt "_qs.repeated(1300).left(32767);
    QString imFeld;
    ModalPilot pilot(t.spiel.uhr());
    pilot.dann([&](QWidget* d) {
        auto* feld = d->findChild<QLineEdit*>();
        // With the suggestion selected, the paste replaces it instead of being added to it.
        feld->selectAll();
        QGuiApplication::clipboard()->setText(lang);
        QTest::keySequence(feld, QKeySequence::Paste);
        imFeld = feld->text();
        emit knopfMit(d, QStringLiteral("OK"))->Click();
    });
    pilot.ok();
    emit t.p->mietenKnopf()->Click();
    QCOMPARE(pilot.offen(), 0);
    // These are 30 characters: one full phrase of 27 and the first three of the next. Field and
    // stored name must both stop there.
    const QString erwartet = u"Zur goldenen Gans am Markt Zur"_qs;
    QCOMPARE(imFeld, erwartet);
    QCOMPARE(alsLager ? t.s().Lagerhaeuser[t.s().LagerAnzahl].Name
                      : t.s().Filialen[t.s().FilialenAnzahl].Name,
             erwartet);
}

// The rows sit on the edge of each price: 65402 buys the branch and leaves 0, while 65401 is one
// short; a warehouse costs 16350, so 20000 leaves 3650 and 16349 is refused. An empty "meldung"
// means that no message may appear.
void TestHousePanel::kaufen_data() {
    QTest::addColumn<bool>("alsLager");
    QTest::addColumn<double>("geld");
    QTest::addColumn<double>("danach");
    QTest::addColumn<QString>("meldung");
    QTest::newRow("Filiale, genau genug") << false << 65402.0 << 0.0 << QString();
    QTest::newRow("Filiale, zu wenig")
        << false << 65401.0 << 65401.0
        << QStringLiteral("Sie haben zu wenig Geld um dieses Haus zu kaufen!");
    QTest::newRow("Lager, genug") << true << 20000.0 << 3650.0
                                  << QStringLiteral("Sie haben ein neues Lager gekauft.");
    QTest::newRow("Lager, zu wenig")
        << true << 16349.0 << 16349.0 << QStringLiteral("Sie haben zuwenig Geld!");
}

void TestHousePanel::kaufen() {
    QFETCH(bool, alsLager);
    QFETCH(double, geld);
    QFETCH(double, danach);
    QFETCH(QString, meldung);
    Panel t;
    t.s().setGeld(geld);
    if (alsLager) {
        emit t.p->haken(true)->gedrueckt({3, 3});
    }
    // A row where the money stays the same stands for a refused purchase, so a new row for a
    // successful one must have a price above zero.
    const bool genug = danach != geld;
    ModalPilot pilot(t.spiel.uhr());
    // The pilot's steps must match the dialogs of the row: a name is asked for only if the
    // purchase goes through, and the message, where there is one, comes after it.
    if (genug) {
        pilot.benenne(QStringLiteral("Gekauft"));
    }
    if (!meldung.isEmpty()) {
        pilot.ok();
    }
    emit t.p->kaufenKnopf()->Click();
    QCOMPARE(pilot.offen(), 0);
    QCOMPARE(pilot.mitLaufenderUhr, 0);
    QCOMPARE(t.s().geld(), danach);
    QCOMPARE(topBar(*t.spiel.w)->geld()->text(), t.s().geldText());
    QCOMPARE(t.spiel.meldungen().size(), meldung.isEmpty() ? 0 : 1);
    if (!meldung.isEmpty()) {
        QVERIFY(t.spiel.meldungen().first().startsWith(meldung));
    }
    QCOMPARE(t.s().FilialenAnzahl, genug && !alsLager ? 0 : -1);
    QCOMPARE(t.s().LagerAnzahl, genug && alsLager ? 0 : -1);
    // A bought house loses its rent and leaves the market; a refused purchase changes neither.
    QCOMPARE(t.s().Haeuser[12].Miete, genug ? 0 : 1203);
    QCOMPARE(t.s().Haeuser[12].Angebot, genug ? kNichtAngeboten : 0);
    QVERIFY(stadt(*t.spiel.w)->isVisible());
}

// Builds the game without Panel, whose constructor would put houses on offer and press the search
// button before a pilot could answer the message.
void TestHousePanel::keinAngebotMehr() {
    LaufendesSpiel spiel;
    MainWindow& w = *spiel.w;
    biete(*spiel.s, {});
    ModalPilot pilot(spiel.uhr());
    pilot.ok();
    emit suchPanel(w)->suchenKnopf()->Click();
    QCOMPARE(spiel.meldungen().size(), 1);
    QVERIFY(spiel.meldungen().first().contains(QStringLiteral("kein Haus mehr")));
    // Nothing to show: the search panel stays, nothing can be taken.
    QVERIFY(suchPanel(w)->isVisible());
    QCOMPARE(spiel.s->FilialenAnzahl, -1);
}

void TestHousePanel::panelKnoepfeInnerhalbDesRahmens() {
    // The panel's picture has a gold frame along its left edge; the buttons
    // start right of it. Only the screen's right edge may cut them.
    const QImage bild(datenOrdner() + QStringLiteral("/res/rightpanel.png"));
    QVERIFY(!bild.isNull());
    Panel t;
    MainWindow& w = *t.spiel.w;
    for (Glanzknopf::pmbutton* b :
         {suchPanel(w)->suchenKnopf(), t.p->mietenKnopf(), t.p->kaufenKnopf()}) {
        const int y = b->y() + b->height() / 2;
        int innen = 0;
        // Counts gold pixels from the left edge, at the height of the button's middle, up to the
        // first one that is too dark in red or green. The result is the frame's width and also the
        // first x right of it.
        while (innen < bild.width() && bild.pixelColor(innen, y).red() > 120 &&
               bild.pixelColor(innen, y).green() > 80) {
            ++innen;
        }
        // 0 would mean that no frame was found, 20 or more that the count ran on into the picture;
        // in both cases the comparisons below would say nothing.
        QVERIFY2(innen > 0 && innen < 20, qPrintable(QString::number(innen)));
        QVERIFY2(b->x() >= innen, qPrintable(b->Caption() + QStringLiteral(" starts at ") +
                                             QString::number(b->x())));
        // Its left end is on the screen, inside the visible part of the panel.
        const QRect aufSchirm(b->mapTo(&w, QPoint(0, 0)), b->size());
        QVERIFY(aufSchirm.left() >= b->parentWidget()->mapTo(&w, QPoint(innen, 0)).x());
        QVERIFY(aufSchirm.left() < w.width());
    }
}

void TestHousePanel::aufEnglisch() {
    // The language is set up before the game is created, so that the screens are built with it in
    // place.
    AufEnglisch en;
    QVERIFY(en.geladen);
    LaufendesSpiel spiel;
    // Panel is no use here: it searches at once, but the hint has to be seen before the first
    // search.
    biete(*spiel.s, {12, 40, 77});
    SearchPanel* suche = suchPanel(*spiel.w);
    QVERIFY(suche->hinweis()->isVisible());
    QCOMPARE(suche->suchenKnopf()->Caption(), QStringLiteral("Search"));
    KEIN_DEUTSCH(suche);
    foto(spiel.w.get(), QStringLiteral("en-suchen"));

    emit suche->suchenKnopf()->Click();
    HousePanel* p = hausPanel(*spiel.w);
    QVERIFY(p->isVisible());
    // The button is found by its object name, which stays German while the caption is translated.
    QCOMPARE(p->findChild<Glanzknopf::pmbutton*>(QStringLiteral("Mieten"))->Caption(),
             QStringLiteral("Rent branch"));
    // Size, customers, rent and price come from the rules.
    KEIN_DEUTSCH(p, namen(QStringLiteral("Label"), 15, 18));
    foto(spiel.w.get(), QStringLiteral("en-haus"));
}

QTEST_MAIN(TestHousePanel)
#include "test_housepanel.moc"
