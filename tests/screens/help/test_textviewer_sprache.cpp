// The in-game text viewer in English: the online help of every view opens the
// English help at that view's English heading, the tutorial opens in English,
// the backdrop carries the English words, and where the English help is missing
// the German one is shown and still found by the German search texts.
// With GASTROLUX_SCREENSHOTS set, the English viewer is saved as a picture.
#include "gastrolux/lang/sprache.h"
#include "gastrolux/model/ansicht.h"
#include "gastrolux/screens/help/textviewer.h"

#include "screens/screentest.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>

using namespace gastrolux;
using namespace gastrolux::test;

namespace {

/// What the viewer shows once it is open: the document's first line and the
/// heading at most two lines below the top of the view (empty if none is).
struct Gezeigt {
    QString titel;
    QString oben;
    QString box;  ///< the text of a box the viewer opened ("Error!" for a topic not found)
};

Gezeigt oeffne(const QString& ordner, const TextAnfrage& anfrage, const QString& ueberschrift,
               const QString& fotoName = {}) {
    TextViewer v(ordner);
    v.setAnfrage(anfrage);
    Gezeigt g;
    ModalPilot pilot;
    pilot.dann([&](QWidget*) {
        g.titel = v.text()->document()->begin().text();
        QTextBlock b = v.text()->cursorForPosition(QPoint(4, 4)).block();
        for (int i = 0; i < 3 && b.isValid(); ++i, b = b.next()) {
            if (b.text() == ueberschrift) {
                g.oben = b.text();
            }
        }
        if (!fotoName.isEmpty()) {
            foto(&v, fotoName);
        }
        // A topic not found opens a box while the viewer is being shown; the
        // viewer closes once that box is answered.
        if (!qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            maus(v.schliessen(), QEvent::MouseButtonPress);
        }
    });
    pilot.dann([&](QWidget* w) {
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            g.box = box->text();
            box->button(QMessageBox::Ok)->click();
            QTimer::singleShot(0, &v, [&v] { maus(v.schliessen(), QEvent::MouseButtonPress); });
        }
    });
    v.exec();
    return g;
}

}  // namespace

class TestTextViewerSprache : public QObject {
    Q_OBJECT

private slots:
    void init() {
        QVERIFY(installiereSprache(Sprache::Englisch, QCoreApplication::applicationDirPath()));
    }
    void cleanup() { installiereSprache(Sprache::Deutsch, QString()); }

    void onlineHilfeLandetAufDerEnglischenUeberschrift_data() {
        QTest::addColumn<int>("ansicht");
        QTest::addColumn<QString>("ueberschrift");
        const auto zeile = [](Ansicht a, const char* ueberschrift) {
            QTest::newRow(ansichtZeile(a).name)
                << static_cast<int>(a) << QString::fromUtf8(ueberschrift);
        };
        zeile(Ansicht::Stadt, "City overview");
        zeile(Ansicht::Arbeitsmarkt, "Job market");
        zeile(Ansicht::Angestellte, "Staff overview");
        zeile(Ansicht::Einrichtung, "Furnishing");
        zeile(Ansicht::Speisekarte, "Menu");
        zeile(Ansicht::Lagerzuteilung, "Warehouses");
        zeile(Ansicht::Trends, "Trends");
        zeile(Ansicht::Filialenuebersicht, "Branch overview");
        zeile(Ansicht::Werbung, "Advertising");
        zeile(Ansicht::BankAktien, "Bank");
        zeile(Ansicht::Optionen, "Options");
    }

    void onlineHilfeLandetAufDerEnglischenUeberschrift() {
        QFETCH(int, ansicht);
        QFETCH(QString, ueberschrift);
        // As the frame asks for it: the view table's German search text.
        const AnsichtZeile& zeile = ansichtZeile(static_cast<Ansicht>(ansicht));
        const Gezeigt g = oeffne(
            datenOrdner(), {QString::fromUtf8(zeile.hilfeThema), zeile.hilfeVersatz}, ueberschrift,
            zeile.id == Ansicht::Speisekarte ? QStringLiteral("en_hilfe_speisekarte") : QString());
        QCOMPARE(g.box, QString());
        QCOMPARE(g.titel, u"Gastrolux Help"_qs);
        QCOMPARE(g.oben, ueberschrift);
    }

    void tutorialAufEnglisch() {
        const Gezeigt g = oeffne(datenOrdner(), TextAnfrage::tutorial(), u"Gastrolux Tutorial"_qs,
                                 QStringLiteral("en_tutorial"));
        QCOMPARE(g.titel, u"Gastrolux Tutorial"_qs);
        QCOMPARE(g.oben, u"Gastrolux Tutorial"_qs);
    }

    void hintergrundMitEnglischenWorten() {
        TextViewer v(datenOrdner());
        v.show();
        const QImage bild = v.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage en(datenOrdner() + QStringLiteral("/res/hilfe_bg_en.png"));
        const QImage de(datenOrdner() + QStringLiteral("/res/hilfe_bg.png"));
        // The page's heading, above the text area.
        const QRect kopf(28, 30, 300, 24);
        QCOMPARE(bild.copy(kopf), en.convertToFormat(QImage::Format_RGB32).copy(kopf));
        QVERIFY(bild.copy(kopf) != de.convertToFormat(QImage::Format_RGB32).copy(kopf));
        v.close();
    }

    void ohneEnglischeHilfeDieDeutsche() {
        QTemporaryDir ordner;
        QVERIFY(QDir(ordner.path()).mkpath(QStringLiteral("hilfe")));
        QVERIFY(QFile::copy(datenOrdner() + QStringLiteral("/hilfe/hilfe.rtf"),
                            ordner.filePath(QStringLiteral("hilfe/hilfe.rtf"))));
        const AnsichtZeile& zeile = ansichtZeile(Ansicht::Speisekarte);
        const Gezeigt g =
            oeffne(ordner.path(), {QString::fromUtf8(zeile.hilfeThema), zeile.hilfeVersatz},
                   u"Speisekarte"_qs);
        QCOMPARE(g.box, QString());
        QCOMPARE(g.titel, u"Hilfe zum Gastrolux"_qs);
        QCOMPARE(g.oben, u"Speisekarte"_qs);
    }
};

QTEST_MAIN(TestTextViewerSprache)
#include "test_textviewer_sprache.moc"
