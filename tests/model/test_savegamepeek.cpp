// The load list's look into a savegame: it refuses exactly the files a load
// refuses, for the same reason, and otherwise shows what a load would bring:
// checked on every savegame of the fuzz corpus, damaged ones included. The
// peek itself converts no more than the lines it needs.
#include "gastrolux/model/numberformat.h"
#include "gastrolux/model/savegame.h"
#include "gastrolux/model/savegamepeek.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace gastrolux;

namespace {

const QString kFixture = QStringLiteral(GASTROLUX_FIXTURES "/savegame/gaststaette.sav");

QByteArray lies(const QString& pfad) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) {
        qFatal("cannot read %s", qPrintable(pfad));
    }
    return f.readAll();
}

void schreibe(const QString& pfad, const QByteArray& inhalt) {
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(inhalt), inhalt.size());
}

/// The file's lines with line `nummer` (1-based) replaced by `text`.
QByteArray mitZeile(const QByteArray& datei, int nummer, const QByteArray& text) {
    QList<QByteArray> zeilen = datei.split('\n');
    zeilen[nummer - 1] = text + '\r';
    return zeilen.join('\n');
}

}  // namespace

class TestSavegamePeek : public QObject {
    Q_OBJECT

private slots:
    void wieDasLaden_data() {
        QTest::addColumn<QString>("datei");
        const QDir korpus(QStringLiteral(GASTROLUX_SOURCE_DIR "/tests/fuzz/corpus/savegame"));
        for (const QString& d : korpus.entryList(QDir::Files, QDir::Name)) {
            QTest::newRow(qPrintable(d)) << korpus.filePath(d);
        }
    }
    void wieDasLaden() {
        QFETCH(QString, datei);
        QTemporaryDir ordner;
        schreibe(ordner.filePath(QStringLiteral("Spiel.sav")), lies(datei));
        auto arbeit = makeGameState();
        const savegame::Blick b = savegame::blick(ordner.path(), QStringLiteral("Spiel"), *arbeit);

        auto geladen = makeGameState();
        const savegame::LadeErgebnis e =
            savegame::lade(*geladen, savegame::dateiIn(ordner.path(), QStringLiteral("Spiel")));
        QCOMPARE(b.kopf.has_value(), e.ok);
        if (!e.ok) {
            QCOMPARE(b.fehler, e.fehler);
            QVERIFY(savegame::blickTexte(b).beschaedigt);
            return;
        }
        QCOMPARE(b.kopf->datum, geladen->Datum);
        QCOMPARE(b.kopf->geld, geladen->geldText());
        QCOMPARE(b.kopf->filialen, geladen->FilialenAnzahl + 1);
    }

    void texte() {
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("Linde.sav"));
        schreibe(pfad, lies(kFixture));
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(QDateTime(QDate(2026, 12, 19), QTime(14, 52, 30)),
                              QFileDevice::FileModificationTime));
        f.close();
        auto arbeit = makeGameState();
        const savegame::BlickTexte t =
            savegame::blickTexte(savegame::blick(ordner.path(), QStringLiteral("Linde"), *arbeit));
        QVERIFY(!t.beschaedigt);
        QCOMPARE(t.datum, u"Spieldatum: 31.07.2001"_qs);
        QCOMPARE(t.geld, u"Geld: 1234,5 $"_qs);
        QCOMPARE(t.filialen, u"Filialen: 1"_qs);
        QCOMPARE(t.geschrieben, u"Gespeichert am 19.12.2026 um 14:52 Uhr"_qs);
    }

    void nurDieNoetigenZeilen() {
        // A line the peek passes unread may hold anything: the peek still
        // finds its lines, while the reader, and so the list, refuses the file.
        const QByteArray kaputt = mitZeile(lies(kFixture), 4, "kaputt");
        auto zaehler = makeGameState();
        const auto kopf = savegame::spaeheKopf(kaputt, *zaehler);
        QVERIFY(kopf);
        QCOMPARE(kopf->datum, QDate(2001, 7, 31));

        QTemporaryDir ordner;
        schreibe(ordner.filePath(QStringLiteral("Kaputt.sav")), kaputt);
        auto arbeit = makeGameState();
        const savegame::BlickTexte t =
            savegame::blickTexte(savegame::blick(ordner.path(), QStringLiteral("Kaputt"), *arbeit));
        QVERIFY(t.beschaedigt);
        QCOMPARE(
            t.grund,
            u"Der Spielstand „Kaputt.sav“ ist beschädigt: Zeile 4 („kaputt“) ist keine Zahl."_qs);
    }

    void keineGewoehnlicheDatei() {
        QTemporaryDir ordner;
        QVERIFY(QDir(ordner.path()).mkdir(QStringLiteral("Ordner.sav")));
        auto arbeit = makeGameState();
        const savegame::Blick b = savegame::blick(ordner.path(), QStringLiteral("Ordner"), *arbeit);
        QVERIFY(!b.kopf);
        QCOMPARE(b.fehler,
                 u"Der Spielstand „Ordner.sav“ ist keine gewöhnliche Datei und wird "
                 u"nicht gelesen."_qs);
    }
};

QTEST_GUILESS_MAIN(TestSavegamePeek)
#include "test_savegamepeek.moc"
