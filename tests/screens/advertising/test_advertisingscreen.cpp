// The advertising screen as the player drives it: choosing a kind and a
// target, campaigns for all branches and for one, the refusals, the side panel
// and the branch list that drops its selection.
#include "gastrolux/screens/advertising/advertisingscreen.h"
#include "gastrolux/screens/common/picturearea.h"
#include "screens/business/englishcheck.h"
#include "screens/businesstest.h"

#include <QLabel>
#include <QListWidget>

using namespace gastrolux;
using namespace gastrolux::test;

namespace {

const QString kKeineArt =
    QStringLiteral("Sie müssen wählen welche Art von Werbung Sie betreiben wollen.");
const QString kKeineFiliale = QStringLiteral(
    "Wenn Sie für eine bestimmte Filiale werben wollen, müssen Sie eine Filiale wählen");

struct Werbung {
    LaufendesSpiel spiel;
    AdvertisingScreen* seite;
    QWidget* panel;

    explicit Werbung(int filialen) {
        gibFilialen(*spiel.s, filialen);
        spiel.w->menuKlick(9);
        seite = seiteAls<AdvertisingScreen>(spiel, Ansicht::Werbung);
        panel = spiel.w->findChild<QWidget*>(QStringLiteral("Werbeverlauf"));
    }
    QLabel* label(int n) const {
        return kind<QLabel>(seite, QStringLiteral("Label%1").arg(n).toLatin1().constData());
    }
    QListWidget* liste() const { return kind<QListWidget>(seite, "List1"); }
    void klicke(QWidget* w) const { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(3, 3)); }
    void waehleZeile(int zeile) const {
        QTest::mouseClick(liste()->viewport(), Qt::LeftButton, {},
                          liste()->visualItemRect(liste()->item(zeile)).center());
    }
    /// Presses "Werbekampagne starten" and lets the event loop run on, as it does
    /// after a real click: the list is refilled only after the handler has ended.
    void starte() const {
        emit knopfMit(seite, QStringLiteral("Werbekampagne starten"))->Click();
        QCoreApplication::processEvents();
    }
    QString panelText(int n) const {
        return kind<QLabel>(panel, QStringLiteral("Label%1").arg(n).toLatin1().constData())->text();
    }
    /// The spending as the player reads it; the space before the unit does not break.
    QString ausgaben() const {
        QString t = panelText(2);
        if (!t.endsWith(QStringLiteral("\u00A0$"))) {
            qFatal("the unit of the spending may wrap onto a line of its own");
        }
        return t.replace(QChar(0x00A0), QLatin1Char(' '));
    }
    /// The outcome factor the last message announced.
    double faktor() const {
        const QString m = spiel.meldungen().last();
        if (m == QStringLiteral("Die Werbekampagne lief großartig an.")) {
            return 1.2;
        }
        if (m == QStringLiteral("Die Werbekampagne lief gut an.")) {
            return 1.0;
        }
        if (m == QStringLiteral("Die Werbekampagne kam bei den Leuten nicht so gut an.")) {
            return 0.8;
        }
        qFatal("no outcome message");
    }
};

}  // namespace

class TestAdvertisingScreen : public QObject {
    Q_OBJECT

private slots:
    void aufbau();
    void kampagneFuerAlle();
    void kampagneFuerEineFiliale();
    void auswahlBeimAktivieren();
    void zieleHervorheben();
    void aufEnglisch();
};

void TestAdvertisingScreen::aufbau() {
    Werbung w(3);
    QVERIFY(w.seite->isVisible());
    QVERIFY(w.panel && w.panel->isVisible());
    QVERIFY(suchPanel(*w.spiel.w)->isHidden());
    QCOMPARE(w.label(1)->text(), QStringLiteral("Handzettel, Kosten: 500 $"));
    QCOMPARE(w.label(8)->text(), QStringLiteral("Mega Werbekampagne, Kosten: 15000 $"));
    QCOMPARE(w.label(9)->text(), QStringLiteral("Für alle Filialen werben"));
    QCOMPARE(w.label(10)->text(), QStringLiteral("Für eine bestimmte Filiale werben:"));
    QCOMPARE(w.liste()->count(), 3);
    QCOMPARE(w.liste()->item(2)->text(), QStringLiteral("Haus 3"));
    QVERIFY(!w.liste()->isEnabled());
    QVERIFY(kind<PictureArea>(w.seite, "Image1")->bild().isNull());
    QCOMPARE(w.panelText(1), QStringLiteral("Bisherige Werbeversuche: 0"));
    QCOMPARE(w.ausgaben(), QStringLiteral("Bisherige Werbeausgaben: 0 $"));

    // A kind clicked: the only bold label, and its picture.
    w.klicke(w.label(5));
    w.klicke(w.label(4));
    QVERIFY(w.label(4)->font().bold());
    QVERIFY(!w.label(5)->font().bold());
    const QImage bild(datenOrdner() + QStringLiteral("/res/werbung3.png"));
    const QImage gezeigt = kind<PictureArea>(w.seite, "Image1")->bild();
    QCOMPARE(gezeigt.convertToFormat(QImage::Format_RGB32),
             bild.convertToFormat(QImage::Format_RGB32));
    foto(w.spiel.w.get(), QStringLiteral("werbung"));
}

void TestAdvertisingScreen::kampagneFuerAlle() {
    Werbung w(3);
    ModalPilot pilot;
    pilot.ok().ok();
    w.starte();  // no kind chosen yet
    QCOMPARE(w.spiel.meldungen(), QStringList{kKeineArt});
    QCOMPARE(w.spiel.s->geld(), 6000.0);

    w.klicke(w.label(1));
    w.starte();
    QCOMPARE(w.spiel.meldungen().size(), 2);
    const double f = w.faktor();
    QCOMPARE(w.spiel.s->geld(), 5500.0);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(w.spiel.s->Filialen[i].Kunden, int16_t(std::nearbyint(650 + 50 * f / 3)));
    }
    QCOMPARE(w.panelText(1), QStringLiteral("Bisherige Werbeversuche: 1"));
    QCOMPARE(w.ausgaben(), QStringLiteral("Bisherige Werbeausgaben: 500 $"));
    // The kind stays chosen, so the campaign can be run again at once.
    QVERIFY(w.label(1)->font().bold());
    QCOMPARE(pilot.offen(), 0);
}

void TestAdvertisingScreen::kampagneFuerEineFiliale() {
    Werbung w(2);
    ModalPilot pilot;
    w.klicke(w.label(2));  // Essensgutscheine
    w.klicke(w.label(10));
    QVERIFY(w.liste()->isEnabled());

    pilot.ok();
    w.starte();  // the one-branch option without a branch
    QCOMPARE(w.spiel.meldungen(), QStringList{kKeineFiliale});
    QCOMPARE(w.spiel.s->WerbeVersuche, 0);

    w.waehleZeile(1);
    QCOMPARE(w.seite->auswahl().filiale, 1);
    pilot.ok();
    w.starte();
    const double f = w.faktor();
    QCOMPARE(w.spiel.s->Filialen[1].Kunden, int16_t(std::nearbyint(650 + 80 * f)));
    QCOMPARE(w.spiel.s->Filialen[0].Kunden, int16_t(650));
    QCOMPARE(w.spiel.s->geld(), 5000.0);
    // The list is filled again: the selection is gone, the list stays enabled.
    QCOMPARE(w.seite->auswahl().filiale, -1);
    QCOMPARE(w.liste()->currentRow(), -1);
    QVERIFY(w.liste()->selectedItems().isEmpty());
    QVERIFY(w.liste()->isEnabled());
    QCOMPARE(w.ausgaben(), QStringLiteral("Bisherige Werbeausgaben: 1000 $"));

    // So pressing again at once asks for a branch.
    pilot.ok();
    w.starte();
    QCOMPARE(w.spiel.meldungen().last(), kKeineFiliale);
    QCOMPARE(w.spiel.s->WerbeVersuche, 1);

    // Back to all branches: the list is disabled again.
    w.klicke(kind<QWidget>(w.seite, "Image2"));
    QVERIFY(!w.liste()->isEnabled());
    QCOMPARE(pilot.offen(), 0);
}

void TestAdvertisingScreen::auswahlBeimAktivieren() {
    Werbung w(3);
    w.klicke(w.label(10));
    w.waehleZeile(2);
    QCOMPARE(w.liste()->currentRow(), 2);
    // Opened again from the menu: the list is refilled without a selection.
    w.spiel.w->menuKlick(0);
    w.spiel.w->menuKlick(9);
    QCOMPARE(w.liste()->currentRow(), -1);
    QCOMPARE(w.seite->auswahl().filiale, -1);
    QVERIFY(w.liste()->isEnabled());

    // A refusal's message box leaves the screen to be activated again too.
    w.waehleZeile(0);
    ModalPilot pilot;
    pilot.ok();
    w.starte();  // no kind chosen
    QCOMPARE(w.spiel.meldungen(), QStringList{kKeineArt});
    QCOMPARE(w.liste()->currentRow(), -1);
    QCOMPARE(w.seite->auswahl().filiale, -1);

    // So does a message box the screen did not open (the day's news, say).
    w.waehleZeile(1);
    QCOMPARE(w.seite->auswahl().filiale, 1);
    pilot.ok();
    w.spiel.sitzung->host().meldung(QStringLiteral("Neuigkeiten"));
    QCOMPARE(pilot.offen(), 0);
    QCoreApplication::processEvents();
    QCOMPARE(w.liste()->currentRow(), -1);
    QCOMPARE(w.seite->auswahl().filiale, -1);
    QVERIFY(w.liste()->isEnabled());
}

void TestAdvertisingScreen::zieleHervorheben() {
    Werbung w(1);
    // The caption's colour as drawn: white when bright pixels show, else black.
    auto farbe = [&](int n) {
        const QImage bild = w.label(n)->grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < bild.height(); ++y) {
            for (int x = 0; x < bild.width(); ++x) {
                if (qGray(bild.pixel(x, y)) > 240) {
                    return QColor(Qt::white);
                }
            }
        }
        return QColor(Qt::black);
    };
    QCOMPARE(farbe(9), QColor(Qt::black));
    QCOMPARE(farbe(10), QColor(Qt::black));
    QMouseEvent ueber(QEvent::MouseMove, QPointF(4, 4), QPointF(4, 4), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w.label(10), &ueber);
    QCOMPARE(farbe(10), QColor(Qt::white));
    QCOMPARE(farbe(9), QColor(Qt::black));
    QApplication::sendEvent(w.seite, &ueber);
    QCOMPARE(farbe(10), QColor(Qt::black));
    // A click on a marker lights the chosen option's caption.
    w.klicke(kind<QWidget>(w.seite, "Image2"));
    QCOMPARE(farbe(9), QColor(Qt::white));
    QCOMPARE(farbe(10), QColor(Qt::black));
}

void TestAdvertisingScreen::aufEnglisch() {
    AufEnglisch en;
    QVERIFY(en.geladen);
    Werbung w(2);
    QCOMPARE(w.label(9)->text(), QStringLiteral("Advertise for all branches"));
    QCOMPARE(kind<Glanzknopf::pmbutton>(w.seite, "Command1")->Caption(),
             QStringLiteral("Start campaign"));
    // The kinds with their costs and the spending come from the rules, the
    // list holds the branches' names.
    KEIN_DEUTSCH(w.seite,
                 {QStringLiteral("Label1"), QStringLiteral("Label2"), QStringLiteral("Label3"),
                  QStringLiteral("Label4"), QStringLiteral("Label5"), QStringLiteral("Label6"),
                  QStringLiteral("Label7"), QStringLiteral("Label8"), QStringLiteral("List1")});
    KEIN_DEUTSCH(w.panel, {QStringLiteral("Label1"), QStringLiteral("Label2")});
    foto(w.spiel.w.get(), QStringLiteral("en-werbung"));
}

QTEST_MAIN(TestAdvertisingScreen)
#include "test_advertisingscreen.moc"
