// Names and texts from savegames are shown as they stand: a name that looks
// like markup is never read as markup, on any screen of the game.
#include "gastrolux/screens/title/titlescreen.h"
#include "glanzknopf/pmbutton.h"
#include "screens/businesstest.h"

#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>

using namespace gastrolux;
using namespace gastrolux::test;

namespace {

// The tests put names shaped like tags into a running game's state, open the views that show them
// and look at the labels that carry the raw text. MarkupSpiel prepares that state, zeigen finds
// the visible labels holding a name, and each label found must have its format set to plain text.
// A second test checks the format of the labels without opening views, and the last renders a
// message box and counts the pixels of a picture its text refers to.
const QString kFiliale = QStringLiteral("<h1>Filiale</h1>");
const QString kPerson = QStringLiteral("<b>Koch</b>");
const QString kBewerber = QStringLiteral("<i>Bewerber</i>");
const QString kGericht = QStringLiteral("<h1>Suppe</h1>");
const QString kMoebel = QStringLiteral("<u>Stuhl</u>");
const QString kLager = QStringLiteral("<s>Lager</s>");
const QString kAktie = QStringLiteral("<h2>Aktie</h2>");

/// A running game whose every name from a savegame looks like markup.
struct MarkupSpiel {
    LaufendesSpiel spiel;

    MarkupSpiel() {
        ohneTage(spiel);
        GameState& s = *spiel.s;
        Filiale& f = eroeffneFiliale(spiel, kFiliale);
        stelleAn(f, QStringLiteral("Koch"), 50, 50);
        f.Angestellte[0].Name = kPerson;
        // The bound is inclusive because BewerberAnzahl is used as the highest index: a value of 3
        // names the four applicants 0 to 3.
        for (int i = 0; i <= s.BewerberAnzahl; ++i) {
            s.Bewerber[i].Name = kBewerber;
        }
        gericht(f, 6.36, 12, kGericht);
        tische(f, 1);
        stuehle(f, 4);
        f.Stuehle[0].Name = kMoebel;
        s.LagerAnzahl = 0;
        s.Lagerhaeuser[0].Name = kLager;
        s.Lagerhaeuser[0].HausNr = 4;
        s.Lagerhaeuser[0].FilialeNr = 0;
        s.Aktien[0].Name = kAktie;
        // The names above are written straight into the state, so the change is announced only
        // once they are all in place.
        spiel.sitzung->host().geaendert(Bereich::Filialen);
    }
};

/// The visible labels of the main window whose text holds `text`.
QList<QLabel*> zeigen(QWidget* fenster, const QString& text) {
    QList<QLabel*> l;
    for (QLabel* label : fenster->findChildren<QLabel*>()) {
        // Hidden labels are skipped, so a view that is not open cannot satisfy the test.
        // QLabel::text() returns the source with its tags even when the label renders markup, so a
        // faulty label is still found here and fails the format check later.
        if (label->isVisible() && label->text().contains(text)) {
            l << label;
        }
    }
    return l;
}

}  // namespace

class TestPlainText : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this after each test function and each data row, also when a check failed and
    // returned early, so no window stays open for the next one.
    void cleanup() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            w->close();
        }
    }
    void namenAufJedemSchirm_data();
    void namenAufJedemSchirm();
    void keinLabelLiestMarkup();
    void bildInDerMeldungBleibtText();
};

void TestPlainText::namenAufJedemSchirm_data() {
    QTest::addColumn<int>("eintrag");
    QTest::addColumn<QString>("name");
    const auto zeile = [](const char* was, MenuEintrag e, const QString& name) {
        QTest::newRow(was) << static_cast<int>(e) << name;
    };
    zeile("branch in the top bar", MenuEintrag::Stadtuebersicht, kFiliale);
    zeile("applicant", MenuEintrag::Arbeitsmarkt, kBewerber);
    zeile("employee", MenuEintrag::Personaluebersicht, kPerson);
    zeile("furniture", MenuEintrag::Einrichtung, kMoebel);
    zeile("dish", MenuEintrag::Speisekarte, kGericht);
    zeile("branch by its warehouse", MenuEintrag::Lager, kFiliale);
    zeile("warehouse", MenuEintrag::Lager, kLager);
    zeile("branch in the overview", MenuEintrag::Filialenuebersicht, kFiliale);
    zeile("warehouse in the overview", MenuEintrag::Filialenuebersicht, kLager);
    zeile("share", MenuEintrag::Bank, kAktie);
}

void TestPlainText::namenAufJedemSchirm() {
    QFETCH(int, eintrag);
    QFETCH(QString, name);
    MarkupSpiel t;
    MainWindow& w = *t.spiel.w;
    w.menuKlick(eintrag);
    if (static_cast<MenuEintrag>(eintrag) == MenuEintrag::Bank) {
        auto* bank = w.findChild<QWidget*>(QStringLiteral("BankPanel"));
        QVERIFY(bank);
        // The share's name first stands in a list, which zeigen does not search; selecting its row
        // brings it into a label.
        emit knopfMit(bank, QStringLiteral("Aktien"))->Click();
        auto* firmen = bank->findChild<QListWidget*>(QStringLiteral("List2"));
        QVERIFY(firmen->count() > 0);
        QCOMPARE(firmen->item(0)->text(), name);
        QTest::mouseClick(firmen->viewport(), Qt::LeftButton, {},
                          firmen->visualItemRect(firmen->item(0)).center());
    }
    const QList<QLabel*> labels = zeigen(&w, name);
    // Without this check an empty list would skip the loop below and pass.
    QVERIFY2(!labels.isEmpty(), qPrintable(name + QStringLiteral(" is shown nowhere")));
    for (QLabel* l : labels) {
        // QLabel's default, AutoText, would turn "<b>Koch</b>" into a bold Koch, so the format
        // must be set explicitly.
        QVERIFY2(l->textFormat() == Qt::PlainText, qPrintable(l->objectName()));
    }
}

void TestPlainText::keinLabelLiestMarkup() {
    // Every label of the game: screens, panels and dialogs alike, the
    // title screen too. None of them relies on markup of its own.
    LaufendesSpiel spiel;
    TitleScreen titel(datenOrdner());
    QList<QLabel*> alle = spiel.w->findChildren<QLabel*>();
    alle += titel.findChildren<QLabel*>();
    // Guards against a search that finds next to nothing. Hidden labels count too, so no view has
    // to be opened.
    QVERIFY(alle.size() > 200);
    for (QLabel* l : alle) {
        QVERIFY2(l->textFormat() == Qt::PlainText,
                 qPrintable(l->objectName() + QStringLiteral(" in ") +
                            l->window()->metaObject()->className()));
    }
}

void TestPlainText::bildInDerMeldungBleibtText() {
    // A name that names a picture on the disk: the message box shows the
    // words and never loads the picture.
    QTemporaryDir ordner;
    QImage magenta(40, 40, QImage::Format_RGB32);
    magenta.fill(Qt::magenta);
    const QString pfad = ordner.path() + QStringLiteral("/bild.png");
    QVERIFY(magenta.save(pfad));
    LaufendesSpiel spiel;
    ohneTage(spiel);
    const QString name =
        QStringLiteral("<img src=\"") + pfad + QStringLiteral("\" width=\"40\" height=\"40\">");
    // Every applicant gets the name, so the expected message fits whichever one is hired.
    for (int i = 0; i <= spiel.s->BewerberAnzahl; ++i) {
        spiel.s->Bewerber[i].Name = name;
    }
    eroeffneFiliale(spiel, QStringLiteral("Zur Post"));
    spiel.w->menuKlick(static_cast<int>(MenuEintrag::Arbeitsmarkt));
    const QString text = QStringLiteral("Sie haben ") + name + QStringLiteral(" angestellt!");
    QImage bild;
    QString gezeigt;
    ModalPilot pilot;
    // Queued before the click, since the box is modal: text and picture are taken while it is
    // open, then OK closes it.
    pilot.dann([&](QWidget* box) {
        gezeigt = box->findChild<QLabel*>(QStringLiteral("Label1"))->text();
        bild = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
        emit knopfMit(box, QStringLiteral("OK"))->Click();
    });
    emit spiel.w->findChild<Glanzknopf::pmbutton*>(QStringLiteral("Anstellen"))->Click();
    // Had the step not run, bild would be empty and the magenta count 0 for the wrong reason.
    QCOMPARE(pilot.offen(), 0);
    QCOMPARE(gezeigt, text);
    int pinkePunkte = 0;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            pinkePunkte += bild.pixelColor(x, y) == QColor(Qt::magenta) ? 1 : 0;
        }
    }
    QCOMPARE(pinkePunkte, 0);
}

QTEST_MAIN(TestPlainText)
#include "test_plaintext.moc"
