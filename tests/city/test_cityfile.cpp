// The city file reader: placement of the records, the line-end and blank rules,
// and every way a file can be refused without leaving a partial city behind.
#include "gastrolux/city/cityfile.h"

#include <QTemporaryDir>
#include <QtTest>

#include <vector>

using namespace gastrolux;

namespace {

QString fixture(const QString& name) {
    return QStringLiteral(GASTROLUX_FIXTURES "/city/") + name;
}

struct Gebaeude {
    int x, y, typ;
};

/// A state that already holds a city, so that a refused file can be seen to
/// leave it alone.
std::unique_ptr<GameState> stadtVorher() {
    auto s = makeGameState();
    s->HausAnzahl = 6;
    for (int k = 0; k <= 8; ++k) {
        s->Haeuser[k].X = static_cast<int16_t>(100 + k);
        s->Haeuser[k].Y = static_cast<int16_t>(200 + k);
        s->Haeuser[k].Typ = 4;
        s->Haeuser[k].Angebot = 1000;
        s->Haeuser[k].Miete = 999;
    }
    return s;
}

QByteArray stadtMit(int datensaetze) {
    QByteArray b;
    for (int k = 1; k <= datensaetze; ++k) {
        b += QByteArray::number(400 + k) + "\r\n" + QByteArray::number(500 + k % 700) + "\r\n" +
             QByteArray::number(k % 10) + "\r\n";
    }
    return b;
}

}  // namespace

Q_DECLARE_METATYPE(std::vector<Gebaeude>)

class TestCityFile : public QObject {
    Q_OBJECT

private slots:
    void liestGueltigeDateien_data() {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<int>("hausAnzahl");
        QTest::addColumn<std::vector<Gebaeude>>("gebaeude");  // records 1..N in file order

        const std::vector<Gebaeude> fuenf = {
            {1200, 450, 0}, {1260, 450, 2}, {-20, 32767, 9}, {1400, 610, 5}, {2900, 1300, 1}};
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
        QTest::newRow("keine Zahl")
            << "not_a_number.cty" << QStringList{"Zeile 5", "„45O“", "keine ganze Zahl"};
        QTest::newRow("keine ganze Zahl")
            << "decimal.cty" << QStringList{"Zeile 2", "keine ganze Zahl"};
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
        for (int k = 0; k <= 8; ++k) {
            QCOMPARE(s->Haeuser[k].X, 100 + k);
            QCOMPARE(s->Haeuser[k].Typ, 4);
        }
    }

    void hoechstens999Datensaetze() {
        auto s = stadtVorher();
        QString fehler;
        QVERIFY2(leseStadt(stadtMit(999), QStringLiteral("gross.cty"), *s, fehler),
                 qPrintable(fehler));
        QCOMPARE(s->HausAnzahl, 998);
        QCOMPARE(s->Haeuser[999].X, 400 + 999);

        auto t = stadtVorher();
        QVERIFY(!leseStadt(stadtMit(1000), QStringLiteral("zu_gross.cty"), *t, fehler));
        QVERIFY2(fehler.contains(QStringLiteral("zu_gross.cty")), qPrintable(fehler));
        QVERIFY2(fehler.contains(QStringLiteral("mehr als 999")), qPrintable(fehler));
        QVERIFY2(fehler.contains(QStringLiteral("Zeile 2998")), qPrintable(fehler));
        QCOMPARE(t->HausAnzahl, 6);
        QCOMPARE(t->Haeuser[7].X, 107);
    }

    void erzeugeStadtSetztKarteUndLiestStadtdatei() {
        QTemporaryDir ordner;
        QVERIFY(ordner.isValid());
        auto s = makeGameState();
        QString fehler;
        QVERIFY(!erzeugeStadt(*s, ordner.path(), fehler));
        QVERIFY2(fehler.contains(QStringLiteral("city01.cty")), qPrintable(fehler));

        QVERIFY(QDir(ordner.path()).mkdir(QStringLiteral("city")));
        QVERIFY(QFile::copy(fixture(QStringLiteral("five_records.cty")),
                            ordner.path() + QStringLiteral("/city/city01.cty")));
        QVERIFY2(erzeugeStadt(*s, ordner.path(), fehler), qPrintable(fehler));
        QCOMPARE(s->HausAnzahl, 4);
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
