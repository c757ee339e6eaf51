// The in-game text viewer: the online help lands on each view's heading with
// the clock held and the map given back, a missing topic shows "Error!" and
// the end of the help, the tutorial opens at its start, a missing document
// shows a notice, and the close spot lights up under the pointer.
#include "gastrolux/screens/common/modal.h"
#include "gastrolux/screens/common/picturearea.h"
#include "gastrolux/screens/help/textviewer.h"
#include "gastrolux/screens/title/welcomescreen.h"
#include "hilfe/rtf/topicsearch.h"

#include "screens/screentest.h"

#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>

using namespace gastrolux;
using namespace gastrolux::test;

namespace {

// Most tests here run a viewer inside its own modal loop: they queue steps on a ModalPilot first,
// then make the call that blocks until the viewer closes. A queued step reads the open viewer into
// locals of the test and ends by closing it with schliesse(), which lets the blocked call return.
// The comparisons on those locals follow after that. This cast stops the whole run with qFatal
// when another window comes up, because a wrong pointer in a step could not be handled there.
TextViewer* viewer(QWidget* w) {
    auto* v = qobject_cast<TextViewer*>(w);
    if (!v) {
        qFatal("not the text viewer: %s", w->metaObject()->className());
    }
    return v;
}

// The press alone has to close the viewer; no release is sent. A step that leaves this out keeps
// exec() from returning.
void schliesse(TextViewer* v) {
    maus(v->schliessen(), QEvent::MouseButtonPress);
}

/// The block at the top of the view.
QTextBlock obenSichtbar(QTextBrowser* t) {
    // The point is in viewport coordinates, so the block found depends on the scroll position and
    // not on where the caret stands.
    return t->cursorForPosition(QPoint(4, 4)).block();
}

}  // namespace

class TestTextViewer : public QObject {
    Q_OBJECT

private slots:
    void onlineHilfeLandetAufDerUeberschrift_data() {
        // Written out here rather than taken from the view table, so that a
        // wrong topic or offset in the table shows.
        QTest::addColumn<int>("ansicht");
        QTest::addColumn<QString>("thema");
        QTest::addColumn<int>("versatz");
        const auto zeile = [](Ansicht a, const char* thema, int versatz) {
            QTest::newRow(ansichtZeile(a).name)
                << static_cast<int>(a) << QString::fromUtf8(thema) << versatz;
        };
        zeile(Ansicht::Stadt, "Stadtübersicht", -1);
        zeile(Ansicht::Arbeitsmarkt, "Arbeitsmarkt", -1);
        zeile(Ansicht::Angestellte, "Personalübersicht", -1);
        zeile(Ansicht::Einrichtung, "Einrichtung", -1);
        zeile(Ansicht::Speisekarte, "Speisekarte\r\n", -5);
        zeile(Ansicht::Lagerzuteilung, "Lager einrichten\r\n", -1);
        zeile(Ansicht::Trends, "Trends", -1);
        zeile(Ansicht::Filialenuebersicht, "Restaurantübersicht", -1);
        zeile(Ansicht::Werbung, "Werbung", -1);
        zeile(Ansicht::BankAktien, "Bank", -1);
        zeile(Ansicht::Optionen, "Optionen", -1);
    }

    void onlineHilfeLandetAufDerUeberschrift() {
        QFETCH(int, ansicht);
        QFETCH(QString, thema);
        QFETCH(int, versatz);
        LaufendesSpiel spiel;
        const AnsichtZeile& zeile = ansichtZeile(static_cast<Ansicht>(ansicht));
        spiel.s->Ansicht = zeile.id;
        // A block's text holds no line break, so the "\r\n" that two of the topics carry must go
        // before headings are compared. The search below still gets the topic unchanged.
        const QString ueberschrift = QString(thema).remove(u"\r\n"_qs);
        // The two start values differ, so a step that was not run cannot pass as a match.
        int caret = -1;
        int erwartet = -2;
        // The clock must be running beforehand, or the later checks that it was held and then
        // resumed would prove nothing.
        spiel.sitzung->uhrStart();
        const auto datum = spiel.s->Datum;
        bool stadtVersteckt = false;
        int abstand = -1;
        ModalPilot pilot(spiel.uhr());
        pilot.dann([&](QWidget* w) {
            TextViewer* v = viewer(w);
            caret = v->text()->textCursor().position();
            // The expected caret is searched for in the viewer's own document, but with the topic
            // and offset written out in the data rows.
            erwartet = rtf::findTopic(*v->text()->document(), thema, versatz);
            stadtVersteckt = !stadt(*spiel.w)->isVisible();
            QTextBlock b = obenSichtbar(v->text());
            // Counts blocks from the top of the view: a heading in the top block gives 0, in the
            // third 2. If none of the first four matches, the count ends at 4 and fails the limit
            // of 2.
            for (abstand = 0; abstand < 4 && b.text() != ueberschrift; ++abstand) {
                b = b.next();
            }
            schliesse(v);
        });
        onlineHilfe(*spiel.w);
        QCOMPARE(pilot.offen(), 0);
        // The heading is at most two lines below the top of the view.
        QVERIFY2(abstand >= 0 && abstand <= 2, qPrintable(QString::number(abstand)));
        QVERIFY(erwartet >= 0);
        QCOMPARE(caret, erwartet);
        QCOMPARE(pilot.mitLaufenderUhr, 0);
        QVERIFY(spiel.sitzung->uhrLaeuft());
        QCOMPARE(spiel.s->Datum, datum);
        QVERIFY(stadtVersteckt);
        // The map was hidden behind the viewer for all views, but comes back only where the city
        // view was the one left.
        QCOMPARE(stadt(*spiel.w)->isVisible(), zeile.id == Ansicht::Stadt);
    }

    void fehlendesThemaZeigtErrorUndDasEnde() {
        TextViewer v(datenOrdner());
        v.setAnfrage({QStringLiteral("Kein solches Thema"), -1});
        QString boxText;
        bool amEnde = false;
        ModalPilot pilot;
        pilot
            .dann([](QWidget*) {})  // the viewer; the box opens while it is shown
            .dann([&](QWidget* w) {
                auto* box = qobject_cast<QMessageBox*>(w);
                QVERIFY(box);
                boxText = box->text();
                box->button(QMessageBox::Ok)->click();
                // Deferred to the next pass of the event loop, so that the click returns and the
                // viewer can deal with the closed box before its scroll position is read.
                QTimer::singleShot(0, &v, [&] {
                    const QScrollBar* leiste = v.text()->verticalScrollBar();
                    // Without the test for a maximum above 0, a text that fits the window would
                    // pass, since its value and maximum are both 0.
                    amEnde = leiste->maximum() > 0 && leiste->value() == leiste->maximum();
                    schliesse(&v);
                });
            });
        v.exec();
        QCOMPARE(boxText, QStringLiteral("Error!"));
        QVERIFY(amEnde);
    }

    void tutorialVonWillkommenUndOptionen() {
        LaufendesSpiel spiel;
        QStringList anfaenge;
        auto pruefe = [&](QWidget* w) {
            TextViewer* v = viewer(w);
            anfaenge << obenSichtbar(v->text()).text();
            QCOMPARE(v->text()->verticalScrollBar()->value(), 0);
            schliesse(v);
        };
        ModalPilot pilot(spiel.uhr());
        pilot.dann(pruefe).dann(pruefe);
        // Blocks until the first queued step closes the viewer, so the call after it meets the
        // second step.
        emit willkommen(*spiel.w)->tutorialKnopf()->Click();
        spiel.sitzung->zeigeText(TextAnfrage::tutorial(),
                                 {.uhr = UhrDanach::Starten});  // as the options do
        QCOMPARE(anfaenge, (QStringList{u"Gastrolux-Tutorial"_qs, u"Gastrolux-Tutorial"_qs}));
        QCOMPARE(pilot.mitLaufenderUhr, 0);
    }

    void fehlendesDokumentZeigtHinweis() {
        // An empty folder stands in for the data folder, so the help document cannot be found.
        QTemporaryDir leer;
        TextViewer v(leer.path());
        v.setAnfrage(TextAnfrage::hilfe());
        ModalPilot pilot;
        QString text;
        pilot.dann([&](QWidget*) {
            text = v.text()->toPlainText();
            schliesse(&v);
        });
        v.exec();
        QVERIFY2(text.contains(u"„hilfe.rtf“ konnte nicht gelesen werden"_qs), qPrintable(text));
    }

    void schliessenLeuchtetNurUnterDemZeiger() {
        TextViewer v(datenOrdner());
        v.show();
        QVERIFY(v.schliessen()->bild().isNull());
        maus(v.schliessen(), QEvent::MouseMove);
        QCOMPARE(v.schliessen()->bild().size(), QSize(20, 18));
        // A point on the viewer away from the close spot; moving there has to take the picture
        // away again.
        maus(&v, QEvent::MouseMove, {320, 460});
        QVERIFY(v.schliessen()->bild().isNull());
        v.close();
    }
};

QTEST_MAIN(TestTextViewer)
#include "test_textviewer.moc"
