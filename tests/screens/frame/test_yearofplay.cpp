// A year of play through the real window, as a player drives it: a new game
// from the title screen, two branches and a warehouse rented in the city,
// furniture, staff, menus, the warehouse assignment, a campaign, a loan, a
// deposit and shares, every view of the menu strip, twelve month ends and the
// save dialog. A second, fresh window then loads that savegame from the title
// screen, and the game it shows saves to the same file, its date aside.
#include "gastrolux/model/numberformat.h"
#include "gastrolux/model/rules_furniture.h"
#include "gastrolux/model/rules_warehouse.h"
#include "gastrolux/screens/advertising/advertisingscreen.h"
#include "gastrolux/screens/bank/bankpanel.h"
#include "gastrolux/screens/bank/bankscreen.h"
#include "gastrolux/screens/city/housepanel.h"
#include "gastrolux/screens/common/viewscreen.h"
#include "gastrolux/screens/frame/menustrip.h"
#include "gastrolux/screens/frame/screenframe.h"
#include "gastrolux/screens/frame/topbar.h"
#include "gastrolux/screens/furnishing/shoppanel.h"
#include "gastrolux/screens/menu/menuscreen.h"
#include "gastrolux/screens/menu/recipechooser.h"
#include "gastrolux/screens/options/loaddialog.h"
#include "gastrolux/screens/options/optionsscreen.h"
#include "gastrolux/screens/options/savedialog.h"
#include "gastrolux/screens/staff/labourmarketscreen.h"
#include "gastrolux/screens/start/gamestart.h"
#include "gastrolux/screens/title/titlescreen.h"
#include "gastrolux/screens/warehouses/warehousescreen.h"
#include "screens/businesstest.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <deque>

using namespace gastrolux;
using namespace gastrolux::test;

namespace {

/// Answers the modal screens of a whole session: the next scripted action
/// when there is one, otherwise "OK" or "Schließen" as a player clicks them
/// away (a monthly report, a message, a day's incident). Each screen seen is
/// noted by its object name.
class Spieler : public QObject {
public:
    using Aktion = std::function<void(QWidget*)>;

    Spieler() { qApp->installEventFilter(this); }
    ~Spieler() override { qApp->removeEventFilter(this); }

    void dann(Aktion a) { aktionen_.push_back(std::move(a)); }
    int offen() const { return static_cast<int>(aktionen_.size()); }
    QStringList gesehen;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        auto* w = qobject_cast<QWidget*>(o);
        if (e->type() != QEvent::Show || !w || !w->isWindow() || !w->isModal()) {
            return false;
        }
        gesehen << (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                              : w->objectName());
        QPointer<QWidget> ziel(w);
        QTimer::singleShot(0, this, [this, ziel] {
            if (!ziel) {
                return;
            }
            if (!aktionen_.empty()) {
                Aktion a = std::move(aktionen_.front());
                aktionen_.pop_front();
                a(ziel);
                return;
            }
            if (auto* box = qobject_cast<QMessageBox*>(ziel.data())) {
                box->button(QMessageBox::Ok)->click();
            } else if (auto* b = knopfMit(ziel, QStringLiteral("Schließen"))) {
                emit b->Click();
            } else if (auto* ok = knopfMit(ziel, QStringLiteral("OK"))) {
                emit ok->Click();
            } else {
                QFAIL(qPrintable(QStringLiteral("no answer for ") + ziel->objectName()));
            }
        });
        return false;
    }

private:
    std::deque<Aktion> aktionen_;
};

/// Types `name` into the name dialog and presses "OK".
Spieler::Aktion benenne(const QString& name) {
    return [name](QWidget* d) {
        d->findChild<QLineEdit*>()->setText(name);
        emit knopfMit(d, QStringLiteral("OK"))->Click();
    };
}

void klickeListe(QListWidget* liste, int zeile) {
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {},
                      liste->visualItemRect(liste->item(zeile)).center());
}

/// A click on entry e of the menu strip.
void menue(MainWindow& w, MenuEintrag e) {
    QTest::mouseClick(menuStrip(w), Qt::LeftButton, {},
                      MenuStrip::klickFlaeche(static_cast<int>(e)).center());
}

/// The visible pmbutton `caption` among w's children.
void druecke(QWidget* w, const QString& caption) {
    for (auto* b : w->findChildren<Glanzknopf::pmbutton*>()) {
        if (b->Caption() == caption && b->isVisible()) {
            emit b->Click();
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no visible button ") + caption));
}

/// One game from the title screen: its own state, random source and frame.
struct Partie {
    std::unique_ptr<GameState> s = makeGameState();
    SeededRandom rnd;
    ScreenFrame rahmen;
    std::unique_ptr<GameStart> start;
    int beendet = 0;

    Partie(uint32_t saat, const QString& ordner) : rnd(saat) {
        qputenv("GASTROLUX_STUMM", "1");
        start = std::make_unique<GameStart>(*s, rnd, datenOrdner(), rahmen);
        start->beenden = [this] { ++beendet; };
        start->hinweis = [](const QString& t) { QFAIL(qPrintable(t)); };
        start->spielstandOrdner = ordner;
        rahmen.vollbildZeigen(false);
    }
    MainWindow& w() const { return *start->hauptfenster(); }
    Session& sitzung() const { return *start->sitzung(); }
    OptionsScreen* optionen() const {
        return static_cast<OptionsScreen*>(ansichtSeite(w(), Ansicht::Optionen));
    }
    /// "Spiel speichern" on the options screen under `name`.
    void speichere(const QString& ordner, const QString& name) {
        menue(w(), MenuEintrag::Optionen);
        QVERIFY(!sitzung().uhrLaeuft());
        optionen()->setSpielstandOrdner(ordner);
        emit teil<Glanzknopf::pmbutton>(*optionen(), QStringLiteral("Command1"))->Click();
        SaveDialog* d = optionen()->speichernDialog();
        QVERIFY(d->isVisible());
        teil<QLineEdit>(*d, QStringLiteral("Text1"))->setText(name);
        emit teil<Glanzknopf::pmbutton>(*d, QStringLiteral("Command1"))->Click();
        QVERIFY(!d->isVisible());
    }
};

}  // namespace

class TestYearOfPlay : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void aYearPlayedSavedAndLoadedInAFreshWindow();

private:
    void mieteImStadtplan(Partie& p, Spieler& sp);
    void werbeUndBank(Partie& p, Spieler& sp);
    void richteEin(Partie& p);
    void schreibeSpeisekarten(Partie& p, Spieler& sp);
    void besucheJedeAnsicht(Partie& p);
};

void TestYearOfPlay::mieteImStadtplan(Partie& p, Spieler& sp) {
    MainWindow& w = p.w();
    GameState& s = *p.s;
    // Two branches on the first two offers, a warehouse on the third.
    const QStringList namen{QStringLiteral("Trattoria Luna"), QStringLiteral("Zum Löwen")};
    for (int i = 0; i < 2; ++i) {
        emit suchPanel(w)->suchenKnopf()->Click();
        QVERIFY(hausPanel(w)->isVisible());
        const int haus = *hausPanel(w)->angebote().haus();
        sp.dann(benenne(namen[i]));
        emit hausPanel(w)->mietenKnopf()->Click();
        QCOMPARE(int(s.FilialenAnzahl), i);
        QCOMPARE(int(s.Filialen[i].HausNr), haus);
        QCOMPARE(topBar(w)->filialName()->text(), namen[i]);
    }
    QCOMPARE(s.geld(), 2000.0);  // each kitchen cost 2000

    emit suchPanel(w)->suchenKnopf()->Click();
    emit hausPanel(w)->pfeil(true)->gedrueckt({3, 3});
    emit hausPanel(w)->haken(true)->gedrueckt({3, 3});
    const int lagerHaus = *hausPanel(w)->angebote().haus();
    sp.dann(benenne(QStringLiteral("Kühlhaus")));
    emit hausPanel(w)->mietenKnopf()->Click();
    QCOMPARE(s.LagerAnzahl, int16_t(0));
    QCOMPARE(s.Lagerhaeuser[0].Name, QStringLiteral("Kühlhaus"));
    QCOMPARE(int(s.Lagerhaeuser[0].HausNr), lagerHaus);
    QVERIFY(stadt(w)->isVisible());
}

void TestYearOfPlay::werbeUndBank(Partie& p, Spieler& sp) {
    MainWindow& w = p.w();
    GameState& s = *p.s;
    menue(w, MenuEintrag::Bank);
    auto* bank = dynamic_cast<BankScreen*>(ansichtSeite(w, Ansicht::BankAktien));
    QVERIFY(bank && bank->isVisible());
    BankPanel* panel = bank->panel();

    // The largest loan the page offers.
    emit knopfMit(panel, QStringLiteral("Kredit aufnehmen"))->Click();
    auto* betrag = bank->findChild<QLabel*>(QStringLiteral("Label5"));
    while (betrag->text() != QStringLiteral("20000 $")) {
        const QString vorher = betrag->text();
        bank->findChild<QPushButton*>(QStringLiteral("Command9"))->click();
        QVERIFY(betrag->text() != vorher);
    }
    const double vorKredit = s.geld();
    druecke(bank, QStringLiteral("Kredit aufnehmen"));
    QCOMPARE(s.geld(), vorKredit + 20000);

    // A deposit of 2000 for twelve months.
    emit knopfMit(panel, QStringLiteral("Festgeld anlegen"))->Click();
    druecke(bank, QStringLiteral("Festgeld anlegen"));
    QCOMPARE(s.geld(), vorKredit + 18000);
    QCOMPARE(s.FestgeldMonate, int16_t(12));

    // Shares of two companies, ten each.
    emit knopfMit(panel, QStringLiteral("Aktien"))->Click();
    for (int firma : {1, 3}) {
        klickeListe(panel->firmenListe(), firma);
        sp.dann([](QWidget* d) {
            QCOMPARE(d->objectName(), QStringLiteral("Mengenwahl"));
            d->findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("10"));
            emit knopfMit(d, QStringLiteral("Aktien kaufen"))->Click();
        });
        emit bank->findChild<Glanzknopf::pmbutton*>(QStringLiteral("Command12"))->Click();
    }
    QCOMPARE(s.DepotAnzahl, int16_t(1));
    QCOMPARE(panel->postenListe()->count(), 2);

    // A campaign for all branches.
    menue(w, MenuEintrag::Werbung);
    auto* werbung = dynamic_cast<AdvertisingScreen*>(ansichtSeite(w, Ansicht::Werbung));
    QVERIFY(werbung && werbung->isVisible());
    QTest::mouseClick(werbung->findChild<QLabel*>(QStringLiteral("Label1")), Qt::LeftButton, {},
                      QPoint(3, 3));
    const double vorWerbung = s.geld();
    druecke(werbung, QStringLiteral("Werbekampagne starten"));
    QVERIFY(s.geld() < vorWerbung);
}

void TestYearOfPlay::richteEin(Partie& p) {
    MainWindow& w = p.w();
    GameState& s = *p.s;
    // Each branch, made current by the top bar's arrow, gets four tables and
    // the chairs for their seats from the shop's first tier, then a cook, a
    // waiter and an Aushilfe from the labour market.
    for (int filiale : {0, 1}) {
        emit topBar(w)->pfeil(true)->gedrueckt({3, 3});
        QCOMPARE(int(s.AktFiliale), filiale);

        menue(w, MenuEintrag::Einrichtung);
        auto* laden = w.findChild<ShopPanel*>();
        QVERIFY(laden && laden->isVisible());
        QTest::mouseClick(laden->ui().Option1, Qt::LeftButton);
        emit laden->ui().Tische->Click();
        klickeListe(laden->ui().List1, 0);
        for (int t = 0; t < 4; ++t) {
            emit laden->ui().Kaufen->Click();
        }
        QCOMPARE(s.aktFiliale().TischAnzahl, int16_t(4));
        emit laden->ui().Stuehle->Click();
        klickeListe(laden->ui().List1, 0);
        for (int n = 0; s.aktFiliale().StuhlAnzahl < sitzplaetze(s.aktFiliale()); ++n) {
            QVERIFY(n < 40);
            emit laden->ui().Kaufen->Click();
        }

        menue(w, MenuEintrag::Arbeitsmarkt);
        auto* markt = dynamic_cast<LabourMarketScreen*>(ansichtSeite(w, Ansicht::Arbeitsmarkt));
        QVERIFY(markt && markt->isVisible());
        for (const QString& beruf :
             {QStringLiteral("Koch"), QStringLiteral("Service"), QStringLiteral("Aushilfe")}) {
            for (int n = 0; markt->ui().BerufL->text() != beruf; ++n) {
                QVERIFY(n < kMaxBewerber);
                markt->ui().Weiter->click();
            }
            const int16_t vorher = s.aktFiliale().AngestelltenAnzahl;
            emit markt->ui().Anstellen->Click();
            QCOMPARE(s.aktFiliale().AngestelltenAnzahl, int16_t(vorher + 1));
        }
        QCOMPARE(s.aktFiliale().AngestelltenAnzahl, int16_t(2));
    }
    // The warehouse serves the first branch: one step down its list from
    // "[nicht ausgewählt]".
    menue(w, MenuEintrag::Lager);
    auto* lager = dynamic_cast<WarehouseScreen*>(ansichtSeite(w, Ansicht::Lagerzuteilung));
    QVERIFY(lager && lager->isVisible());
    QTest::keyClick(lager->liste(0), Qt::Key_Down);
    QCOMPARE(lager->liste(0)->currentText(), s.Filialen[0].Name);
    QVERIFY(hatLager(s, 0));
    QVERIFY(!hatLager(s, 1));
}

void TestYearOfPlay::schreibeSpeisekarten(Partie& p, Spieler& sp) {
    MainWindow& w = p.w();
    GameState& s = *p.s;
    menue(w, MenuEintrag::Speisekarte);
    auto* karte = dynamic_cast<MenuScreen*>(ansichtSeite(w, Ansicht::Speisekarte));
    QVERIFY(karte && karte->isVisible());
    // Ten dishes where the warehouse allows more than eight, six in the other.
    const std::vector<std::vector<int>> wahl{{0, 1, 2, 4, 6, 7, 10, 12, 15, 17},
                                             {3, 5, 8, 9, 11, 19}};
    for (int filiale : {0, 1}) {
        emit topBar(w)->pfeil(true)->gedrueckt({3, 3});
        QCOMPARE(int(s.AktFiliale), filiale);
        sp.dann([r = wahl[filiale]](QWidget* d) {
            QCOMPARE(d->objectName(), QStringLiteral("Rezeptwahl"));
            // Becoming active shows the current menu's ticks; click after that.
            QVERIFY(QTest::qWaitForWindowActive(d));
            for (int rezept : r) {
                QTest::mouseClick(d->findChild<QLabel*>(QStringLiteral("Rezept%1").arg(rezept)),
                                  Qt::LeftButton);
            }
            emit knopfMit(d, QStringLiteral("OK"))->Click();
        });
        druecke(karte, QStringLiteral("Speisekarte bearbeiten"));
        QCOMPARE(s.aktFiliale().GerichtAnzahl, int16_t(wahl[filiale].size()));
        // The first dish a step dearer.
        const double preis = s.aktFiliale().Gerichte[0].Verkauf;
        karte->findChild<QPushButton*>(QStringLiteral("Plus0"))->click();
        QVERIFY(s.aktFiliale().Gerichte[0].Verkauf > preis);
    }
}

void TestYearOfPlay::besucheJedeAnsicht(Partie& p) {
    MainWindow& w = p.w();
    for (int e = 0; e < kMenuEintraege; ++e) {
        const auto eintrag = static_cast<MenuEintrag>(e);
        menue(w, eintrag);
        if (const auto a = ansichtVonEintrag(eintrag)) {
            QCOMPARE(p.s->Ansicht, *a);
            // The city is drawn by the city view; a view without a screen
            // shows the empty content area.
            QWidget* seite =
                *a == Ansicht::Stadt ? stadt(w) : dynamic_cast<QWidget*>(ansichtSeite(w, *a));
            QVERIFY2((seite ? seite : leereAnsicht(w))->isVisible(), ansichtZeile(*a).name);
        }
    }
    menue(w, MenuEintrag::Stadtuebersicht);
    QVERIFY(stadt(w)->isVisible());
}

void TestYearOfPlay::aYearPlayedSavedAndLoadedInAFreshWindow() {
    QTemporaryDir ordner;
    QDate gespeichertAm;
    {
        Partie p(20240601, ordner.path());
        Spieler sp;
        sp.dann([](QWidget* d) {
            QCOMPARE(d->objectName(), QStringLiteral("Form2"));  // the welcome screen
            emit knopfMit(d, QStringLiteral("Schließen"))->Click();
        });
        emit p.start->titel()->knopf(0)->Click();
        QVERIFY(p.start->hauptfenster());
        GameState& s = *p.s;
        const QDate anfang = s.Datum;

        for (const std::function<void()>& schritt : std::initializer_list<std::function<void()>>{
                 [&] { mieteImStadtplan(p, sp); }, [&] { werbeUndBank(p, sp); },
                 [&] { richteEin(p); }, [&] { schreibeSpeisekarten(p, sp); },
                 [&] { besucheJedeAnsicht(p); }}) {
            schritt();
            if (QTest::currentTestFailed()) {
                return;
            }
        }
        QCOMPARE(sp.offen(), 0);

        // Twelve month ends by the top bar's button; the shares are sold in the sixth.
        BankScreen* bank = dynamic_cast<BankScreen*>(ansichtSeite(p.w(), Ansicht::BankAktien));
        const double vorDemJahr = s.geld();
        for (int m = 1; m <= 12; ++m) {
            emit topBar(p.w())->monatKnopf()->gedrueckt({5, 5});
            QCOMPARE(p.beendet, 0);
            if (m == 6) {
                menue(p.w(), MenuEintrag::Bank);
                emit knopfMit(bank->panel(), QStringLiteral("Aktien"))->Click();
                klickeListe(bank->panel()->postenListe(), 0);
                emit bank->findChild<Glanzknopf::pmbutton*>(QStringLiteral("Command13"))->Click();
                QCOMPARE(bank->panel()->postenListe()->count(), 1);
                menue(p.w(), MenuEintrag::Stadtuebersicht);
            }
        }
        QCOMPARE(s.Datum, QDate(anfang.year() + 1, anfang.month(), 1));
        // Both branches have guests and earn; the chain ends the year richer.
        for (int filiale : {0, 1}) {
            QVERIFY(s.Filialen[filiale].GaesteMonat > 0);
            QVERIFY(s.Filialen[filiale].Umsatz > 0);
        }
        QVERIFY(s.geld() > vorDemJahr);
        // The deposit has run its twelve months and paid out.
        QCOMPARE(s.FestgeldMonate, int16_t(0));
        QVERIFY(std::any_of(p.sitzung().host().gezeigteMeldungen().begin(),
                            p.sitzung().host().gezeigteMeldungen().end(), [](const QString& m) {
                                return m.startsWith(QStringLiteral(
                                    "Die Laufzeit ihres angelegten Festgeldes ist vorbei."));
                            }));

        p.speichere(ordner.path(), QStringLiteral("Ein Jahr"));
        if (QTest::currentTestFailed()) {
            return;
        }
        gespeichertAm = s.Datum;
        QVERIFY(QFile::exists(ordner.path() + QStringLiteral("/Ein Jahr.sav")));
    }
    const QByteArray erster = lies(ordner.path() + QStringLiteral("/Ein Jahr.sav"));
    QVERIFY(!erster.isEmpty());

    // A fresh window loads it from the title screen.
    Partie p(7, ordner.path());
    Spieler sp;
    sp.dann([](QWidget* d) {
        auto* dialog = qobject_cast<LoadDialog*>(d);
        QVERIFY(dialog);
        const auto treffer = teil<QListWidget>(*dialog, QStringLiteral("List1"))
                                 ->findItems(QStringLiteral("Ein Jahr"), Qt::MatchExactly);
        QCOMPARE(treffer.size(), 1);
        teil<QListWidget>(*dialog, QStringLiteral("List1"))->setCurrentItem(treffer.first());
        emit teil<Glanzknopf::pmbutton>(*dialog, QStringLiteral("Command1"))->Click();
    });
    emit p.start->titel()->knopf(2)->Click();
    QVERIFY(p.start->hauptfenster());
    QCOMPARE(sp.offen(), 0);
    QVERIFY(!sp.gesehen.contains(QStringLiteral("Form2")));
    // The load lets one day pass.
    QCOMPARE(p.s->Datum, gespeichertAm.addDays(1));
    QCOMPARE(topBar(p.w())->filialName()->text(), p.s->aktFiliale().Name);
    p.speichere(ordner.path(), QStringLiteral("Geladen"));
    if (QTest::currentTestFailed()) {
        return;
    }
    const QByteArray zweiter = lies(ordner.path() + QStringLiteral("/Geladen.sav"));

    // Line by line the same, but for the date.
    const QList<QByteArray> a = erster.split('\n');
    const QList<QByteArray> b = zweiter.split('\n');
    QCOMPARE(a.size(), b.size());
    QList<int> anders;
    for (int i = 0; i < a.size(); ++i) {
        if (a[i] != b[i]) {
            anders << i;
        }
    }
    QCOMPARE(anders.size(), 1);
    QCOMPARE(QString::fromLatin1(a[anders[0]].trimmed()), formatDatum(gespeichertAm));
    QCOMPARE(QString::fromLatin1(b[anders[0]].trimmed()), formatDatum(gespeichertAm.addDays(1)));
}

QTEST_MAIN(TestYearOfPlay)
#include "test_yearofplay.moc"
