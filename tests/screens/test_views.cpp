// Every entry of the menu strip from a new game, as the player meets it:
// without a branch only the city, the options and the report open; with one
// every view shows its own screen and side panel, one at a time.
#include "gastrolux/screens/advertising/advertisingscreen.h"
#include "gastrolux/screens/bank/bankpanel.h"
#include "gastrolux/screens/bank/bankscreen.h"
#include "gastrolux/screens/city/searchpanel.h"
#include "gastrolux/screens/frame/topbar.h"
#include "gastrolux/screens/menu/menuscreen.h"
#include "gastrolux/screens/trends/trendsscreen.h"
#include "screens/businesstest.h"

#include <QLabel>

using namespace gastrolux;
using namespace gastrolux::test;

namespace {

const QString kOhneFiliale = QStringLiteral(
    "Um dieses Menü zu öffnen müssen Sie erst eine Filiale mieten. Dies können Sie wenn Sie in "
    "der Stadtübersicht auf den Button 'Suchen' klicken und auf 'Mieten' klicken. Mehr dazu "
    "erfahren Sie in der Hilfe");

constexpr int kBuget = 7;

/// The content screens that are shown right now.
QList<QWidget*> sichtbareSeiten(MainWindow& w) {
    QList<QWidget*> l;
    for (const AnsichtZeile& z : ansichten()) {
        if (auto* seite = dynamic_cast<QWidget*>(ansichtSeite(w, z.id));
            seite && seite->isVisible()) {
            l << seite;
        }
    }
    if (leereAnsicht(w)->isVisible()) {
        l << leereAnsicht(w);
    }
    return l;
}

/// The report opened by "Bugetübersicht", closed again; the view stays.
void bericht(LaufendesSpiel& spiel) {
    const Ansicht vorher = spiel.s->Ansicht;
    ModalPilot pilot(spiel.uhr());
    pilot.druecke(QStringLiteral("Schließen"));
    spiel.w->menuKlick(kBuget);
    QCOMPARE(pilot.gesehen.size(), 1);
    QCOMPARE(pilot.mitLaufenderUhr, 0);
    QVERIFY(spiel.s->Ansicht == vorher);
}

}  // namespace

class TestViews : public QObject {
    Q_OBJECT

private slots:
    void ohneFiliale();
    void mitFiliale();
};

void TestViews::ohneFiliale() {
    LaufendesSpiel spiel;
    MainWindow& w = *spiel.w;
    Session& sitzung = *spiel.sitzung;
    for (int e = 0; e < kMenuEintraege; ++e) {
        spiel.sounds.clear();
        const int meldungen = static_cast<int>(spiel.meldungen().size());
        const Ansicht vorher = spiel.s->Ansicht;
        const QString titel = topBar(w)->titel()->text();
        const auto ziel = ansichtVonEintrag(static_cast<MenuEintrag>(e));
        if (e == kBuget) {
            bericht(spiel);
        } else {
            ModalPilot pilot;
            if (ansichtZeile(*ziel).brauchtFiliale) {
                pilot.ok();
            }
            w.menuKlick(e);
            QCOMPARE(pilot.offen(), 0);
        }
        // The click comes first (a refusal's message box then sounds too).
        QVERIFY(!spiel.sounds.empty());
        const bool buget = e == kBuget || e == static_cast<int>(MenuEintrag::Bank);
        QVERIFY(spiel.sounds.front() == (buget ? Sound::Buget : Sound::Klick));
        if (!ziel) {
            continue;
        }
        if (ansichtZeile(*ziel).brauchtFiliale) {
            // Refused: the message, and nothing else changes.
            QCOMPARE(spiel.meldungen().size(), meldungen + 1);
            QCOMPARE(spiel.meldungen().last(), kOhneFiliale);
            QVERIFY(spiel.s->Ansicht == vorher);
            QCOMPARE(topBar(w)->titel()->text(), titel);
            QVERIFY(!ansichtSeite(w, *ziel) ||
                    !dynamic_cast<QWidget*>(ansichtSeite(w, *ziel))->isVisible());
        } else {
            QCOMPARE(spiel.meldungen().size(), meldungen);
            QVERIFY(spiel.s->Ansicht == *ziel);
            QCOMPARE(topBar(w)->titel()->text(), QString::fromUtf8(ansichtZeile(*ziel).titel));
        }
    }
    // The last allowed choice was "Optionen": the clock stands until the next one.
    QVERIFY(spiel.s->Ansicht == Ansicht::Optionen);
    QVERIFY(!sitzung.uhrLaeuft());
    w.menuKlick(0);
    QVERIFY(sitzung.uhrLaeuft());
    QVERIFY(stadt(w)->isVisible());
    QVERIFY(suchPanel(w)->suchenKnopf()->isVisible());
}

void TestViews::mitFiliale() {
    LaufendesSpiel spiel;
    MainWindow& w = *spiel.w;
    gibFilialen(*spiel.s, 1);
    spiel.sitzung->host().geaendert(Bereich::Filialen);
    QWidget* werbeverlauf = w.findChild<QWidget*>(QStringLiteral("Werbeverlauf"));
    QVERIFY(werbeverlauf);
    for (int runde = 0; runde < 2; ++runde) {
        for (int e = 0; e < kMenuEintraege; ++e) {
            if (e == kBuget) {
                bericht(spiel);
                continue;
            }
            w.menuKlick(e);
            const Ansicht a = *ansichtVonEintrag(static_cast<MenuEintrag>(e));
            const AnsichtZeile& z = ansichtZeile(a);
            QVERIFY(spiel.s->Ansicht == a);
            QCOMPARE(topBar(w)->titel()->text(), QString::fromUtf8(z.titel));
            QCOMPARE(stadt(w)->isVisible(), a == Ansicht::Stadt);
            const QList<QWidget*> sichtbar = sichtbareSeiten(w);
            if (a != Ansicht::Stadt) {
                // Exactly one screen in the content area: the view's own, or the empty area.
                QCOMPARE(sichtbar.size(), 1);
                auto* eigene = dynamic_cast<QWidget*>(ansichtSeite(w, a));
                QCOMPARE(sichtbar.first(), eigene ? eigene : leereAnsicht(w));
                QCOMPARE(sichtbar.first()->geometry(), QRect(61, 88, 559, 480));
            }
            QCOMPARE(werbeverlauf->isVisible(), a == Ansicht::Werbung);
            auto* bank = seiteAls<BankScreen>(spiel, Ansicht::BankAktien);
            QCOMPARE(bank->panel()->isVisible(), a == Ansicht::BankAktien);
            if (z.panel == Seitenpanel::Werbeverlauf || z.panel == Seitenpanel::Bank) {
                QVERIFY(suchPanel(w)->isHidden());
            }
            QCOMPARE(suchPanel(w)->suchenKnopf()->isVisible(), a == Ansicht::Stadt);
            if (a == Ansicht::BankAktien) {
                QCOMPARE(bank->seite(), int(BankScreen::SeiteFestgeld));
                // Leave it on the stock page: the next visit starts on the first page again.
                emit knopfMit(bank->panel(), QStringLiteral("Aktien"))->Click();
            }
            foto(w.window(), QStringLiteral("ansicht_%1_%2").arg(runde).arg(e));
        }
    }
    QVERIFY(seiteAls<MenuScreen>(spiel, Ansicht::Speisekarte));
    QVERIFY(seiteAls<TrendsScreen>(spiel, Ansicht::Trends));
    QVERIFY(seiteAls<AdvertisingScreen>(spiel, Ansicht::Werbung));
    QVERIFY(spiel.meldungen().isEmpty());
}

QTEST_MAIN(TestViews)
#include "test_views.moc"
