// The picture loader in both languages: in English a picture's English variant
// (<name>_en.png) where there is one, else the German picture; in German always
// the German one; a missing picture becomes its plain stand-in either way.
#include "gastrolux/lang/sprache.h"
#include "gastrolux/screens/common/pictures.h"

#include "screens/screentest.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace gastrolux;

namespace {

const QColor kDeutsch(200, 40, 40);
const QColor kEnglisch(40, 40, 200);
const QColor kOhneWorte(40, 160, 40);
const QColor kErsatz(1, 2, 3);

void schreibe(const QString& pfad, const QColor& farbe) {
    QImage bild(4, 3, QImage::Format_RGB32);
    bild.fill(farbe);
    QVERIFY(bild.save(pfad));
}

}  // namespace

class TestPictures : public QObject {
    Q_OBJECT

    QTemporaryDir ordner_;

private slots:
    void initTestCase() {
        // A picture with words and its English variant, one without words.
        QVERIFY(QDir(ordner_.path()).mkpath(QStringLiteral("res")));
        schreibe(ordner_.filePath(QStringLiteral("res/schild.png")), kDeutsch);
        schreibe(ordner_.filePath(QStringLiteral("res/schild_en.png")), kEnglisch);
        schreibe(ordner_.filePath(QStringLiteral("res/rahmen.png")), kOhneWorte);
    }

    void cleanup() { installiereSprache(Sprache::Deutsch, QString()); }

    void bildNachSprache_data() {
        QTest::addColumn<bool>("englisch");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("farbe");
        QTest::newRow("German: the German picture") << false << "schild.png" << kDeutsch;
        QTest::newRow("English: its English variant") << true << "schild.png" << kEnglisch;
        QTest::newRow("German: a picture without words") << false << "rahmen.png" << kOhneWorte;
        QTest::newRow("English: no variant, the German picture")
            << true << "rahmen.png" << kOhneWorte;
        QTest::newRow("German: missing, the stand-in") << false << "fehlt.png" << kErsatz;
        QTest::newRow("English: missing, the stand-in") << true << "fehlt.png" << kErsatz;
    }

    void bildNachSprache() {
        QFETCH(bool, englisch);
        QFETCH(QString, name);
        QFETCH(QColor, farbe);
        if (englisch) {
            QVERIFY(installiereSprache(Sprache::Englisch, QCoreApplication::applicationDirPath()));
        }
        const QImage bild = ladeBild(ordner_.path(), name, {7, 5}, kErsatz);
        QCOMPARE(bild.pixelColor(1, 1), farbe);
        QCOMPARE(bild.size(), farbe == kErsatz ? QSize(7, 5) : QSize(4, 3));
    }

    void dieSpieldatenHabenIhreEnglischenBilder() {
        // The top bar's "Monat beenden" is drawn into the pictures; in English
        // the game shows the committed English ones.
        const QString res = test::datenOrdner() + QStringLiteral("/res/");
        QVERIFY(installiereSprache(Sprache::Englisch, QCoreApplication::applicationDirPath()));
        for (const char* name : {"monat.png", "topbar.png", "hilfe_bg.png", "werbung7.png"}) {
            const QString n = QString::fromLatin1(name);
            const QImage en = ladeBild(test::datenOrdner(), n, {1, 1});
            QCOMPARE(en, QImage(res + sprachDatei(n)).convertToFormat(en.format()));
            QVERIFY2(en != QImage(res + n).convertToFormat(en.format()), name);
        }
    }
};

QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
