// The help program's window in the language it was started in: its backdrop
// carries the German or the English words of the help's picture.
// With GASTROLUX_SCREENSHOTS set, each window is saved as a picture.
#include "gastrolux/lang/sprache.h"
#include "hilfe/helpwindow.h"

#include <QDir>
#include <QtTest>

class TestHilfeSprache : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { gastrolux::installiereSprache(gastrolux::Sprache::Deutsch, QString()); }

    void hintergrundInDerSprache_data() {
        QTest::addColumn<bool>("englisch");
        QTest::addColumn<QString>("bild");
        QTest::newRow("German") << false << "hilfe_bg.png";
        QTest::newRow("English") << true << "hilfe_bg_en.png";
    }

    void hintergrundInDerSprache() {
        QFETCH(bool, englisch);
        QFETCH(QString, bild);
        if (englisch) {
            QVERIFY(gastrolux::installiereSprache(gastrolux::Sprache::Englisch,
                                                  QCoreApplication::applicationDirPath()));
        }
        hilfe::HelpWindow w(QStringLiteral(GASTROLUX_SOURCE_DIR "/data/hilfe/") +
                            gastrolux::sprachDatei(QStringLiteral("hilfe.rtf")));
        w.show();
        const QImage gezeigt = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
        if (const QString fotos = qEnvironmentVariable("GASTROLUX_SCREENSHOTS"); !fotos.isEmpty()) {
            QDir().mkpath(fotos);
            gezeigt.save(fotos + QStringLiteral("/hilfe_") +
                         QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".png"));
        }
        const QImage erwartet = QImage(QStringLiteral(GASTROLUX_SOURCE_DIR "/data/res/") + bild)
                                    .convertToFormat(QImage::Format_RGB32);
        // The title bar's words and the page's heading above the text.
        for (const QRect r : {QRect(12, 4, 200, 22), QRect(28, 30, 300, 24)}) {
            QCOMPARE(gezeigt.copy(r), erwartet.copy(r));
        }
    }
};

QTEST_MAIN(TestHilfeSprache)
#include "test_hilfesprache.moc"
