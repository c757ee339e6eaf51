// The city file reader: placement of the records, the line-end and blank rules,
// and every way a file can be refused without leaving a partial city behind,
// among them what is no regular file (a pipe must not hold the start up) and
// a file beyond the size a city can have.
#include "gastrolux/city/cityfile.h"

#include <QTemporaryDir>
#include <QtTest>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace gastrolux;

namespace {

QString fixture(const QString& name) {
    return QStringLiteral(GASTROLUX_FIXTURES "/city/") + name;
}

// The expected fields of one record, held as int so that they compare directly with the numbers in
// the test tables.
struct Gebaeude {
    int x, y, typ;
};

/// A state that already holds a city, so that a refused file can be seen to
/// leave it alone.
std::unique_ptr<GameState> stadtVorher() {
    auto s = makeGameState();
    s->HausAnzahl = 6;
    // Fills slots beyond HausAnzahl too, because the tests also look at the slot after the last
    // record read. X and Y differ from slot to slot, so a record stored in the wrong place shows
    // up.
    for (int k = 0; k <= 8; ++k) {
        s->Haeuser[k].X = static_cast<int16_t>(100 + k);
        s->Haeuser[k].Y = static_cast<int16_t>(200 + k);
        s->Haeuser[k].Typ = 4;
        s->Haeuser[k].Angebot = 1000;
        s->Haeuser[k].Miete = 999;
    }
    return s;
}

// Builds a city of the given number of records with CR LF line ends. Up to 1000 records the values
// stay valid (X at most 1400, Y at most 1199, picture 0 to 9), so only the number of records can
// be a reason to refuse it.
QByteArray stadtMit(int datensaetze) {
    QByteArray b;
    for (int k = 1; k <= datensaetze; ++k) {
        b += QByteArray::number(400 + k) + "\r\n" + QByteArray::number(500 + k % 700) + "\r\n" +
             QByteArray::number(k % 10) + "\r\n";
    }
    return b;
}

/// Runs `lesen`. Should it block on the pipe at `pfad`, a writer comes along
/// after a while and ends the wait, so that the test fails instead of hanging;
/// the result says whether that writer was needed.
template <typename F>
bool blockiertAnPipe(const QString& pfad, F lesen) {
    std::mutex m;
    std::condition_variable cv;
    bool fertig = false;
    bool gebraucht = false;
    std::thread waechter([&] {
        std::unique_lock lock(m);
        // The predicate covers a notification sent before the wait begins: fertig is then already
        // true and the wait returns at once.
        if (cv.wait_for(lock, std::chrono::seconds(20), [&] { return fertig; })) {
            return;
        }
        gebraucht = true;
        // Opening a pipe can block, and the main thread needs this mutex to set fertig, so the
        // lock is given up first.
        lock.unlock();
        // Opening the write end releases a reader that waits in open, and closing it again gives
        // that reader the end of the file.
        const int fd = ::open(QFile::encodeName(pfad).constData(), O_WRONLY);
        if (fd >= 0) {
            ::close(fd);
        }
    });
    lesen();
    {
        std::lock_guard lock(m);
        fertig = true;
    }
    cv.notify_one();
    // After the join the thread can no longer write gebraucht, so it is read without the lock.
    waechter.join();
    return gebraucht;
}

}  // namespace

// Lets QTest carry the vector as a column of test data. The macro specialises a Qt template and so
// has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(std::vector<Gebaeude>)

class TestCityFile : public QObject {
    Q_OBJECT

private slots:
    void liestGueltigeDateien_data() {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<int>("hausAnzahl");
        QTest::addColumn<std::vector<Gebaeude>>("gebaeude");  // records 1..N in file order

        // Holds edge values that must be accepted: a negative X, the largest 16-bit number as Y,
        // and the pictures 0 and 9. The rows that share this list differ in their line ends, which
        // must not change the result.
        const std::vector<Gebaeude> fuenf = {
            {1200, 450, 0}, {1260, 450, 2}, {-20, 32767, 9}, {1400, 610, 5}, {2900, 1300, 1}};
        // HausAnzahl is one less than the number of records: one record gives 0, five give 4.
        QTest::newRow("ein Datensatz")
            << "one_record.cty" << 0 << std::vector<Gebaeude>{{400, 500, 3}};
        QTest::newRow("fünf Datensätze, CR LF") << "five_records.cty" << 4 << fuenf;
        QTest::newRow("nur LF (wie unter Linux)") << "lf_only.cty" << 4 << fuenf;
        QTest::newRow("nur CR") << "cr_only.cty" << 4 << fuenf;
        QTest::newRow("ohne letzten Zeilenumbruch") << "no_final_break.cty" << 4 << fuenf;
        QTest::newRow("Leerzeichen um die Zahlen")
            << "blanks.cty" << 1 << std::vector<Gebaeude>{{350, 400, 1}, {500, 600, 7}};
    }

    void liestGueltigeDateien() {
        QFETCH(QString, datei);
        QFETCH(int, hausAnzahl);
        QFETCH(std::vector<Gebaeude>, gebaeude);

        auto s = stadtVorher();
        QString fehler;
        QVERIFY2(leseStadtdatei(fixture(datei), *s, fehler), qPrintable(fehler));
        QCOMPARE(s->HausAnzahl, hausAnzahl);
        // Building 0 is the empty building whatever the slot held before.
        QCOMPARE(s->Haeuser[0].X, 0);
        QCOMPARE(s->Haeuser[0].Y, 0);
        QCOMPARE(s->Haeuser[0].Typ, 0);
        // Records start at slot 1, so entry k of the list is expected in slot k + 1.
        for (size_t k = 0; k < gebaeude.size(); ++k) {
            const Haus& h = s->Haeuser[k + 1];
            QCOMPARE(h.X, gebaeude[k].x);
            QCOMPARE(h.Y, gebaeude[k].y);
            QCOMPARE(h.Typ, gebaeude[k].typ);
            // Offers are the new game's business, not the file's.
            QCOMPARE(h.Angebot, 1000);
            QCOMPARE(h.Miete, 999);
        }
        // The slot after the last record keeps what it had.
        QCOMPARE(s->Haeuser[gebaeude.size() + 1].X, 100 + static_cast<int>(gebaeude.size()) + 1);
    }

    // imText lists fragments that must all occur in the error message, so its remaining wording
    // can change without breaking the test.
    void verweigertFehlerhafteDateien_data() {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QStringList>("imText");

        QTest::newRow("fehlt") << "gibt_es_nicht.cty" << QStringList{"gibt_es_nicht.cty", "fehlt"};
        QTest::newRow("leer") << "empty.cty" << QStringList{"empty.cty", "ist leer"};
        QTest::newRow("letzter Datensatz unvollständig")
            << "incomplete.cty" << QStringList{"unvollständig", "Zeile 4", "1 von 3"};
        QTest::newRow("zusätzliche leere Zeile")
            << "extra_empty_line.cty" << QStringList{"Zeile 16 ist leer"};
        QTest::newRow("Zeile aus Leerzeichen am Ende")
            << "trailing_blanks_line.cty" << QStringList{"Zeile 16", "Leerzeichen"};
        QTest::newRow("leere Zeile mitten drin")
            << "empty_line_inside.cty" << QStringList{"Zeile 4 ist leer"};
        // The quoted text ends in the letter O, not in a zero.
        QTest::newRow("keine Zahl")
            << "not_a_number.cty" << QStringList{"Zeile 5", "„45O“", "keine ganze Zahl"};
        QTest::newRow("keine ganze Zahl")
            << "decimal.cty" << QStringList{"Zeile 2", "keine ganze Zahl"};
        // X and Y are 16-bit fields, whose largest value is 32767.
        QTest::newRow("über 16 Bit")
            << "out_of_range.cty" << QStringList{"Zeile 4", "40000", "außerhalb"};
        QTest::newRow("unter 16 Bit") << "below_range.cty" << QStringList{"Zeile 2", "außerhalb"};
        QTest::newRow("Bild außerhalb 0 bis 9")
            << "typ_out_of_range.cty" << QStringList{"Zeile 3", "Gebäudebild 10"};
    }

    void verweigertFehlerhafteDateien() {
        QFETCH(QString, datei);
        QFETCH(QStringList, imText);

        auto s = stadtVorher();
        QString fehler;
        QVERIFY(!leseStadtdatei(fixture(datei), *s, fehler));
        for (const QString& teil : imText) {
            QVERIFY2(fehler.contains(teil), qPrintable(fehler));
        }
        // Nothing of a refused file is kept.
        QCOMPARE(s->HausAnzahl, 6);
        // Looks at slots past HausAnzahl as well, so records written before the error was found
        // would be noticed even with the count unchanged.
        for (int k = 0; k <= 8; ++k) {
            QCOMPARE(s->Haeuser[k].X, 100 + k);
            QCOMPARE(s->Haeuser[k].Typ, 4);
        }
    }

    // The names stand for entries that the test function creates in a temporary folder. An empty
    // imText marks the one row that must be read successfully.
    void verweigertWasKeineStadtdateiSein_data() {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QStringList>("imText");
        QTest::newRow("Gerät (/dev/zero)")
            << "null.cty" << QStringList{"null.cty", "keine gewöhnliche Datei"};
        QTest::newRow("Ordner") << "ordner.cty" << QStringList{"keine gewöhnliche Datei"};
        QTest::newRow("Pipe") << "pipe.cty" << QStringList{"keine gewöhnliche Datei"};
        // The file is a single byte over the limit, so the size in the message is expected to be
        // rounded up.
        QTest::newRow("zu groß") << "riesig.cty"
                                 << QStringList{"riesig.cty", "1025 KB zu groß",
                                                "höchstens 1024 KB"};
        QTest::newRow("so groß wie erlaubt") << "grenze.cty" << QStringList{};
    }

    void verweigertWasKeineStadtdateiSein() {
        QFETCH(QString, datei);
        QFETCH(QStringList, imText);
        QTemporaryDir ordner;
        QVERIFY(ordner.isValid());
        const QDir d(ordner.path());
        // Reading /dev/zero never reaches an end, so a reader that waits for one would not come
        // back.
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), d.filePath("null.cty")));
        QVERIFY(d.mkdir(QStringLiteral("ordner.cty")));
        // Nobody holds the write end, so a plain blocking open for reading would wait here. Mode
        // 0600 lets the watcher thread open it for writing.
        QCOMPARE(::mkfifo(QFile::encodeName(d.filePath("pipe.cty")).constData(), 0600), 0);
        {
            // One record whose first line is padded with blanks to the limit,
            // and the same one blank longer.
            const QByteArray rest = "400\r\n500\r\n3\r\n";
            // Both files are closed at the end of this block, which writes out buffered data
            // before the reader looks at their sizes.
            QFile grenze(d.filePath("grenze.cty"));
            QVERIFY(grenze.open(QIODevice::WriteOnly));
            // rest has 13 bytes, so the blanks and rest together come to exactly
            // kMaxStadtdateiBytes.
            grenze.write(QByteArray(kMaxStadtdateiBytes - rest.size(), ' ') + rest);
            QFile riesig(d.filePath("riesig.cty"));
            QVERIFY(riesig.open(QIODevice::WriteOnly));
            riesig.write(QByteArray(kMaxStadtdateiBytes + 1 - rest.size(), ' ') + rest);
        }

        auto s = stadtVorher();
        QString fehler;
        bool ok = false;
        // The watcher is given the pipe in each row, but it matters only where datei is the pipe
        // itself.
        const bool blockiert = blockiertAnPipe(
            d.filePath("pipe.cty"), [&] { ok = leseStadtdatei(d.filePath(datei), *s, fehler); });
        // Checked before the result, since a refusal that came only after the watcher's help still
        // counts as a failure.
        QVERIFY(!blockiert);
        if (imText.isEmpty()) {
            QVERIFY2(ok, qPrintable(fehler));
            // One record gives 0, and the 400 in slot 1 shows that the long run of blanks before
            // the number was skipped.
            QCOMPARE(s->HausAnzahl, 0);
            QCOMPARE(s->Haeuser[1].X, 400);
            return;
        }
        QVERIFY(!ok);
        QVERIFY2(fehler.startsWith(u"Die Stadtdatei „"_qs), qPrintable(fehler));
        for (const QString& teil : imText) {
            QVERIFY2(fehler.contains(teil), qPrintable(fehler));
        }
        QCOMPARE(s->HausAnzahl, 6);
        QCOMPARE(s->Haeuser[1].X, 101);
    }

    // Tests both sides of the limit on bytes in memory; the file names serve the error message and
    // need not exist.
    void hoechstens999Datensaetze() {
        auto s = stadtVorher();
        QString fehler;
        QVERIFY2(leseStadt(stadtMit(999), QStringLiteral("gross.cty"), *s, fehler),
                 qPrintable(fehler));
        QCOMPARE(s->HausAnzahl, 998);
        // The last record goes to slot 999, so Haeuser needs at least 1000 slots.
        QCOMPARE(s->Haeuser[999].X, 400 + 999);

        auto t = stadtVorher();
        QVERIFY(!leseStadt(stadtMit(1000), QStringLiteral("zu_gross.cty"), *t, fehler));
        QVERIFY2(fehler.contains(QStringLiteral("zu_gross.cty")), qPrintable(fehler));
        QVERIFY2(fehler.contains(QStringLiteral("mehr als 999")), qPrintable(fehler));
        // The 999 permitted records take 2997 lines, so the first line too many is 2998.
        QVERIFY2(fehler.contains(QStringLiteral("Zeile 2998")), qPrintable(fehler));
        QCOMPARE(t->HausAnzahl, 6);
        // Slot 7 would hold 407 if records had been stored before the refusal.
        QCOMPARE(t->Haeuser[7].X, 107);
    }

    void erzeugeStadtSetztKarteUndLiestStadtdatei() {
        QTemporaryDir ordner;
        QVERIFY(ordner.isValid());
        auto s = makeGameState();
        QString fehler;
        // The folder is still empty, so the call must fail and name the file it looked for.
        QVERIFY(!erzeugeStadt(*s, ordner.path(), fehler));
        QVERIFY2(fehler.contains(QStringLiteral("city01.cty")), qPrintable(fehler));

        QVERIFY(QDir(ordner.path()).mkdir(QStringLiteral("city")));
        QVERIFY(QFile::copy(fixture(QStringLiteral("five_records.cty")),
                            ordner.path() + QStringLiteral("/city/city01.cty")));
        // Uses the same state again, so a failed attempt must not stand in the way of a later one.
        QVERIFY2(erzeugeStadt(*s, ordner.path(), fehler), qPrintable(fehler));
        QCOMPARE(s->HausAnzahl, 4);
        // These bounds do not follow from the records, whose X runs from -20 to 2900 and whose Y
        // reaches 32767. The view is expected to start at the lower bound in both directions.
        QCOMPARE(s->GrenzeXMin, 230);
        QCOMPARE(s->GrenzeXMax, 3050);
        QCOMPARE(s->GrenzeYMin, 230);
        QCOMPARE(s->GrenzeYMax, 1400);
        QCOMPARE(s->ScrollLinks, 230);
        QCOMPARE(s->ScrollOben, 230);
        QCOMPARE(s->KartenDaten, 10);
    }
};

QTEST_GUILESS_MAIN(TestCityFile)
#include "test_cityfile.moc"
