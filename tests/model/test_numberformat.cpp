// The German number and date texts and the rounding helpers that keep stored
// values in step with them.
#include "gastrolux/model/numberformat.h"

#include <QLocale>
#include <QtTest>

#include <algorithm>
#include <bit>
#include <cfenv>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

using namespace gastrolux;

// Checks number and date conversion, rounding and range-checked storing in two ways. Small tables
// fix expected results by hand; QtTest runs a method once for each row that the method of the same
// name ending in _data adds. Wide comparisons instead hold the functions against a reference:
// QLocale for writing, from_chars for reading and nearbyint for rounding. They collect boundary
// values first, add seeded random ones, count the mismatches and test the count at the end. A
// round trip through text ties the writing, reading and 15-digit rounding together.
class TestNumberFormat : public QObject {
    Q_OBJECT

private slots:
    void formatZahl_data() {
        QTest::addColumn<double>("wert");
        QTest::addColumn<QString>("text");
        QTest::newRow("ganz") << 6000.0 << "6000";
        QTest::newRow("Dezimalkomma") << 12.5 << "12,5";
        QTest::newRow("negativ") << -0.25 << "-0,25";
        // The sign of a negative zero must not reach the text.
        QTest::newRow("minus null") << -0.0 << "0";
        // The sum is stored as 0.30000000000000004; cut to 15 significant digits it becomes
        // 0.300000000000000, and the trailing zeros are dropped.
        QTest::newRow("Binärbruch wird gekürzt") << 0.1 + 0.2 << "0,3";
        // The limit counts significant digits, not decimals: nine digits before the comma leave
        // six after it, so ,123456789 becomes ,123457.
        QTest::newRow("15 Stellen") << 123456789.123456789 << "123456789,123457";
        QTest::newRow("keine Tausenderpunkte") << -1234567.5 << "-1234567,5";
        // 1e14 has exactly 15 digits and still fits the plain form. One power of ten more needs a
        // 16th digit and switches to the exponent form in the next row.
        QTest::newRow("größte ohne Exponent") << 1e14 << "100000000000000";
        QTest::newRow("Exponent") << 1e15 << "1E+15";
        QTest::newRow("kleiner Exponent") << 1.5e-7 << "1,5E-07";
        // The lower switch lies just below this value: a decimal exponent of -4 is still written
        // plainly, while smaller ones such as the -7 above take the exponent form with at least
        // two exponent digits.
        QTest::newRow("klein ohne Exponent") << 0.0001 << "0,0001";
        // Exactly halfway at the 16th digit: the locale rounds away from zero.
        QTest::newRow("Gleichstand") << 354423550918858.5 << "354423550918859";
        // Fourteen digits stand before the comma, so one decimal remains and ,25 is an exact tie.
        // It goes to ,3, away from zero, where rounding to even would give ,2.
        QTest::newRow("Gleichstand negativ") << -46630560356634.25 << "-46630560356634,3";
    }
    void formatZahl() {
        QFETCH(double, wert);
        QFETCH(QString, text);
        // The namespace has to be written out: inside the class the plain name finds this test
        // method, which hides the function under test.
        QCOMPARE(gastrolux::formatZahl(wert), text);
    }

    // The quick paths must write exactly what the German locale writes, for
    // every magnitude and for the values where rounding to 15 digits is
    // close: 16th digits of exactly 5, neighbours of 15-digit decimals,
    // powers of ten and their neighbours, sums such as 0.1 + 0.2, the
    // limits of the quick paths (10^-8, 10^15) and both signs.
    void formatZahlWieDasGebietsschema() {
        QLocale de(QLocale::German, QLocale::Germany);
        // Without this option the reference would group the digits, as in 1.234.567,5, and differ
        // from the ungrouped text that formatZahl_data demands.
        de.setNumberOptions(QLocale::OmitGroupSeparator);
        // The fixed seed repeats the same engine output in each run, so a reported mismatch can be
        // reproduced.
        std::mt19937_64 g(20000301);
        auto gleich = [&](double v) { return std::uniform_real_distribution<double>(-v, v)(g); };
        // Values on both sides of each switch in the output form. 999999999999999.5, for example,
        // is a tie at the 16th digit and rounds up to 10^15, so the choice of the exponent form
        // has to follow the rounded value and not the original one.
        std::vector<double> werte = {0.1 + 0.2,
                                     1.0 - 1e-16,
                                     999999999999999.4,
                                     999999999999999.5,
                                     999999999999999.6,
                                     std::nextafter(1e15, 0.0),
                                     1e15,
                                     std::nextafter(1e15, 2e15),
                                     1e-8,
                                     std::nextafter(1e-8, 0.0),
                                     std::nextafter(1e-8, 1.0),
                                     0.5,
                                     2.5e-5,
                                     1e-5,
                                     9.9999999999999995e-5,
                                     std::numeric_limits<double>::min(),
                                     std::numeric_limits<double>::denorm_min(),
                                     1.79769313486231e308};
        // Thirty powers of ten, each with its nearest double below and above, since a wrong
        // estimate of the decimal exponent shows first at these points.
        for (int e = -12; e <= 17; ++e) {
            const double p = std::pow(10.0, e);
            for (double v : {p, std::nextafter(p, 0.0), std::nextafter(p, 1e300)}) {
                werte.push_back(v);
            }
        }
        // The remainder of i by 8 picks the kind of value, so each of the eight kinds gets 50000
        // values.
        for (int i = 0; i < 400000; ++i) {
            double v = 0;
            switch (i % 8) {
                case 0: {
                    // Any 64-bit pattern may come up, including NaN, infinity and subnormal
                    // numbers. The check loop further down drops those that are not finite.
                    const uint64_t bits = g();
                    std::memcpy(&v, &bits, sizeof v);
                    break;
                }
                case 1:
                    v = gleich(1e6);
                    break;
                case 2:  // quarters of large numbers hit halfway cases often
                    // Dividing by 4 leaves endings of ,25, ,5 or ,75. With 15 digits before the
                    // comma an ending of ,5 is an exact tie, with 14 digits ,25 and ,75 are.
                    v = std::round(gleich(1e17)) / 4;
                    break;
                case 3:  // cents
                    v = std::round(gleich(1e7)) / 100;
                    break;
                case 4: {  // a 15-digit decimal as a savegame holds it, or a neighbour
                    // The cast to int must come before the minus sign. The remainder is unsigned,
                    // and negating it directly would wrap to a huge positive exponent and make the
                    // power infinite.
                    const double d = std::round(gleich(1e15)) * std::pow(10.0, -int(g() % 24));
                    v = g() % 2 ? d : std::nextafter(d, g() % 2 ? 1e300 : -1e300);
                    break;
                }
                case 5: {  // an exact 16th digit of 5, and its neighbours
                    // Multiplying by 10 and adding 5 makes the last digit a 5 for negative numbers
                    // too: -1234 gives -12335. The divisor is a power of two from 1 to 128, so the
                    // division adds no rounding error of its own.
                    const double d = (std::round(gleich(1e15)) * 10 + 5) / std::pow(2.0, g() % 8);
                    // About one value in three is moved to an adjacent double, which lies just off
                    // the tie and must round by its true side.
                    v = g() % 3 ? d : std::nextafter(d, g() % 2 ? 1e300 : -1e300);
                    break;
                }
                case 6:  // sums and products of prices, as the rules make them
                    v = (std::round(gleich(1e5)) / 100) * (1 + std::round(gleich(100)) / 100) +
                        std::round(gleich(1e3)) / 10;
                    break;
                default:  // anywhere from 10^-12 to 10^17
                    // The remainder 0 to 29 less 12 gives exponents from -12 to 17.
                    v = gleich(1) * std::pow(10.0, int(g() % 30) - 12);
                    break;
            }
            werte.push_back(v);
        }
        int abweichungen = 0;
        for (const double v : werte) {
            // Zero is left to the table, which fixes the text for minus zero. Above the limit
            // given here, rounding to 15 digits can yield 1.79769313486232E+308, which is more
            // than the largest finite double.
            if (!std::isfinite(v) || v == 0 || std::fabs(v) > 1.79769313486231e308) {
                continue;
            }
            for (const double w : {v, -v}) {
                const QString erwartet = de.toString(w, 'g', 15);
                // The counter rises only when the texts differ, because && skips the increment
                // otherwise. All mismatches are counted, but only the first four are printed.
                if (gastrolux::formatZahl(w) != erwartet && ++abweichungen < 5) {
                    // 17 significant digits identify a double uniquely, so the printed value can
                    // be put back into a test unchanged.
                    qWarning("%.17g: %s != %s", w, qPrintable(gastrolux::formatZahl(w)),
                             qPrintable(erwartet));
                }
            }
        }
        QCOMPARE(abweichungen, 0);
    }

    void parseZahl_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("gueltig");
        QTest::addColumn<double>("wert");
        QTest::newRow("Dezimalkomma") << "12,5" << true << 12.5;
        QTest::newRow("Leerzeichen drumherum") << " 12,5 " << true << 12.5;
        QTest::newRow("negativ") << "-1 " << true << -1.0;
        QTest::newRow("Exponent") << "1E+20" << true << 1e20;
        QTest::newRow("kleiner Exponent") << "1,5E-07" << true << 1.5e-7;
        QTest::newRow("Pluszeichen") << "+5" << true << 5.0;
        QTest::newRow("Punkt ist kein Dezimalzeichen") << "12.5" << false << 0.0;
        // A point is refused even where it could separate thousands, so the text is neither read
        // as 1 nor as 1000.
        QTest::newRow("Tausenderpunkt") << "1.000" << false << 0.0;
        QTest::newRow("leer") << "" << false << 0.0;
        QTest::newRow("nur Leerzeichen") << "   " << false << 0.0;
        QTest::newRow("Text") << "abc" << false << 0.0;
        QTest::newRow("zwei Kommas") << "1,2,3" << false << 0.0;
        // A number too large for a double counts as invalid and does not come back as infinity.
        QTest::newRow("unendlich groß") << "1E+400" << false << 0.0;
    }
    void parseZahl() {
        QFETCH(QString, text);
        QFETCH(bool, gueltig);
        QFETCH(double, wert);
        const auto v = gastrolux::parseZahl(text);
        QCOMPARE(v.has_value(), gueltig);
        if (gueltig) {
            // A failed QCOMPARE leaves the method, so the optional surely holds a value here. For
            // doubles this macro allows a tiny relative difference; parseZahlWieFromChars compares
            // the exact bits.
            QCOMPARE(*v, wert);
        }
    }

    // The plain form is read without a detour through a library conversion
    // wherever the digits allow it; the value must be exactly the correctly
    // rounded one from_chars gives, sign of zero included, for texts of every
    // length, with and without exponent, and for the bytes as for the text.
    void parseZahlWieFromChars() {
        std::mt19937_64 g(19990101);
        auto ziffern = [&](int n) {
            std::string d;
            for (int k = 0; k < n; ++k) {
                d += static_cast<char>('0' + g() % 10);
            }
            return d;
        };
        // Limits of exact arithmetic: 9007199254740992 is 2^53, and the next integer has no double
        // of its own. 1E+22 is the largest power of ten a double holds exactly. The 20-digit
        // number still fits an unsigned 64-bit integer but not a signed one. The rest reaches the
        // smallest and largest doubles and has zeros in front of digits and exponent.
        std::vector<std::string> texte = {"0",
                                          "-0",
                                          "0,0",
                                          "-0,000",
                                          "9007199254740992",
                                          "9007199254740993",
                                          "1E+22",
                                          "1E+23",
                                          "1E-22",
                                          "1E-23",
                                          "0,1",
                                          "0,30000000000000004",
                                          "1E-07",
                                          "5E-324",
                                          "2,2250738585072014E-308",
                                          "1,7976931348623157E+308",
                                          "123456789012345678",
                                          "1234567890123456789",
                                          "12345678901234567890",
                                          "0,0000000000000000000000000001",
                                          "00000000000000000001,5",
                                          "1e0005"};
        for (int i = 0; i < 200000; ++i) {
            std::string t;
            // Only a minus is ever put in front. from_chars does not accept a leading plus, so it
            // would call such a text invalid although parseZahl reads "+5".
            if (g() % 3 == 0) {
                t.push_back('-');
            }
            // Every fifth text may have up to 21 digits before the comma, the others at most six.
            // Long digit strings exceed what a 64-bit integer can hold.
            const int ganz = 1 + static_cast<int>(g() % (i % 5 == 0 ? 21 : 6));
            if (g() % 4 == 0) {
                t.append(g() % 3, '0');
            }
            t += ziffern(ganz);
            if (g() % 4 != 0) {
                t += ',';
                t += ziffern(1 + static_cast<int>(g() % (i % 7 == 0 ? 25 : 15)));
            }
            if (g() % 5 == 0) {
                t += g() % 2 ? "E" : "e";
                // Exponents run from -20 to 19. The sign is written separately in the next step,
                // hence the absolute value after it.
                const int hoch = static_cast<int>(g() % 40) - 20;
                t += hoch < 0 ? "-" : (g() % 2 ? "+" : "");
                t += std::to_string(std::abs(hoch));
            }
            texte.push_back(t);
        }
        int abweichungen = 0;
        for (const std::string& t : texte) {
            std::string punkt = t;
            // from_chars knows only the point as decimal sign, whatever the locale, so the comma
            // is exchanged in a copy.
            std::replace(punkt.begin(), punkt.end(), ',', '.');
            double erwartet = 0;
            const auto r = std::from_chars(punkt.data(), punkt.data() + punkt.size(), erwartet);
            // The reference counts only if the whole text was consumed. from_chars also succeeds
            // on a valid beginning and merely reports where it stopped.
            const bool gueltig = r.ec == std::errc() && r.ptr == punkt.data() + punkt.size() &&
                                 std::isfinite(erwartet);
            const QString text = QString::fromStdString(t);
            const auto v = gastrolux::parseZahl(text);
            // The blank in front and the tab behind make the byte version skip surrounding white
            // space as well.
            const QByteArray bytes = ' ' + QByteArray::fromStdString(t) + '\t';
            const auto b = gastrolux::parseZahlSchlicht(bytes);
            // Comparing the bits tells -0 from 0 and allows no deviation in the last place. For a
            // text the reference refuses, the result from the bytes has to be empty.
            const bool gleich =
                gueltig ? v && std::bit_cast<uint64_t>(*v) == std::bit_cast<uint64_t>(erwartet) &&
                              b && std::bit_cast<uint64_t>(*b) == std::bit_cast<uint64_t>(erwartet)
                        : !b;
            if (!gleich && ++abweichungen < 5) {
                // An empty result is printed as -1.
                qWarning("%s: %.17g, %.17g", t.c_str(), v.value_or(-1.0), b.value_or(-1.0));
            }
        }
        QCOMPARE(abweichungen, 0);
    }

    void textUndWertBleibenGleich() {
        std::mt19937_64 g(7);
        for (int i = 0; i < 20000; ++i) {
            const double v = std::uniform_real_distribution<double>(-1e5, 1e5)(g);
            const QString text = gastrolux::formatZahl(v);
            const auto zurueck = gastrolux::parseZahl(text);
            QVERIFY(zurueck.has_value());
            // Writing loses everything past 15 digits, so the value read back equals runde15(v)
            // and not v itself. Storing that value keeps it in step with the text on screen, and
            // writing it again must not change the text.
            QCOMPARE(*zurueck, runde15(v));
            QCOMPARE(gastrolux::formatZahl(*zurueck), text);
        }
    }

    void parseGanzzahl() {
        QCOMPARE(gastrolux::parseGanzzahl(u" 15 "), std::optional<qint64>(15));
        QCOMPARE(gastrolux::parseGanzzahl(u"-1 "), std::optional<qint64>(-1));
        // A fraction is refused, not cut down to 1.
        QVERIFY(!gastrolux::parseGanzzahl(u"1,5"));
        QVERIFY(!gastrolux::parseGanzzahl(u""));
    }

    void rundeGerade_data() {
        QTest::addColumn<double>("wert");
        QTest::addColumn<double>("erwartet");
        // Ties go to the even neighbour: 1.5 and 2.5 both give 2. The last two rows lie just off a
        // tie and go to the nearer integer.
        QTest::newRow("0,5") << 0.5 << 0.0;
        QTest::newRow("1,5") << 1.5 << 2.0;
        QTest::newRow("2,5") << 2.5 << 2.0;
        QTest::newRow("-1,5") << -1.5 << -2.0;
        QTest::newRow("-2,5") << -2.5 << -2.0;
        QTest::newRow("knapp unter halb") << 2.4999999 << 2.0;
        QTest::newRow("knapp über halb") << 2.5000001 << 3.0;
    }
    void rundeGerade() {
        QFETCH(double, wert);
        QFETCH(double, erwartet);
        QCOMPARE(gastrolux::rundeGerade(wert), erwartet);
    }

    // Exactly nearbyint's result in round-to-nearest, sign of zero included,
    // for halves, their neighbours, values near 2^52 and beyond, and whatever
    // rounding mode happens to be set when it is called.
    void rundeGeradeWieNearbyint() {
        std::mt19937_64 g(4711);
        // 0.49999999999999994 is the largest double below one half; adding 0.5 to it already
        // rounds to 1, so the usual floor(x + 0.5) would fail here. Just below 2^52 doubles are
        // 0.5 apart, which makes 2^52 - 0.5 the last tie; from 2^52 on all values are whole. -0.3
        // must give a negative zero.
        std::vector<double> werte = {0.0,
                                     -0.0,
                                     0.5,
                                     -0.5,
                                     0.49999999999999994,
                                     -0.3,
                                     0x1p52 - 0.5,
                                     0x1p52 - 1.5,
                                     0x1p52,
                                     0x1p53 + 2,
                                     1e300,
                                     std::numeric_limits<double>::infinity(),
                                     -std::numeric_limits<double>::infinity()};
        for (int i = 0; i < 100000; ++i) {
            const double halb =
                std::round(std::uniform_real_distribution<double>(-1e6, 1e6)(g)) + 0.5;
            const double nah = std::nextafter(halb, g() % 2 ? 1e300 : -1e300);
            const double beliebig = std::uniform_real_distribution<double>(-1e16, 1e16)(g) /
                                    std::pow(10.0, static_cast<int>(g() % 17));
            werte.insert(werte.end(), {halb, nah, beliebig});
        }
        // The expected values are computed before the rounding mode is changed, because nearbyint
        // follows the mode in force and would give other results inside the loop below.
        std::vector<double> erwartet;
        erwartet.reserve(werte.size());
        for (const double v : werte) {
            erwartet.push_back(std::nearbyint(v));
        }
        for (const int modus : {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
            std::fesetround(modus);
            int abweichungen = 0;
            for (size_t k = 0; k < werte.size(); ++k) {
                const double r = gastrolux::rundeGerade(werte[k]);
                if (std::bit_cast<uint64_t>(r) != std::bit_cast<uint64_t>(erwartet[k])) {
                    ++abweichungen;
                }
            }
            // The mode is restored before QCOMPARE, which leaves the method on failure and would
            // otherwise pass the changed mode on to later tests. For the same reason the inner
            // loop only counts.
            std::fesetround(FE_TONEAREST);
            QCOMPARE(abweichungen, 0);
        }
        // NaN is tested apart from the list because its bit pattern is not fixed, so comparing
        // bits would not suit it.
        QVERIFY(std::isnan(gastrolux::rundeGerade(std::nan(""))));
    }

    void speichere16_data() {
        QTest::addColumn<double>("wert");
        QTest::addColumn<bool>("passt");
        QTest::addColumn<int>("feld");  // the field afterwards; it starts at 77
        QTest::newRow("halb zur geraden abwärts") << 2.5 << true << 2;
        QTest::newRow("halb zur geraden aufwärts") << 3.5 << true << 4;
        QTest::newRow("negativ halb") << -650.5 << true << -650;
        // The value is rounded first and the range checked afterwards: 32767.4 becomes 32767 and
        // fits, while 32767.5 goes to the even 32768 and is refused. At the lower end -32768.5
        // goes to -32768 and still fits.
        QTest::newRow("größter Wert") << 32767.4 << true << 32767;
        QTest::newRow("rundet über den Rand") << 32767.5 << false << 77;
        QTest::newRow("kleinster Wert, halb zur geraden") << -32768.5 << true << -32768;
        QTest::newRow("unter dem Rand") << -32769.0 << false << 77;
        QTest::newRow("weit darüber") << 1e10 << false << 77;
        // NaN and infinity must be refused before any conversion, since casting them to an integer
        // is undefined in C++.
        QTest::newRow("keine Zahl") << std::numeric_limits<double>::quiet_NaN() << false << 77;
        QTest::newRow("unendlich") << std::numeric_limits<double>::infinity() << false << 77;
    }
    void speichere16() {
        QFETCH(double, wert);
        QFETCH(bool, passt);
        QFETCH(int, feld);
        int16_t f = 77;
        QCOMPARE(gastrolux::speichere16(f, wert), passt);
        QCOMPARE(static_cast<int>(f), feld);
    }

    void speichere32() {
        int32_t f = 5;
        QVERIFY(gastrolux::speichere32(f, 2147483647.4));
        QCOMPARE(f, 2147483647);
        // The tie rounds to 2147483648, one more than the field can hold, so the call reports
        // failure and the earlier value stays.
        QVERIFY(!gastrolux::speichere32(f, 2147483647.5));
        QCOMPARE(f, 2147483647);
        QVERIFY(gastrolux::speichere32(f, -0.5));
        QCOMPARE(f, 0);
    }

    void datum() {
        QCOMPARE(formatDatum(QDate(2000, 3, 1)), QStringLiteral("01.03.2000"));
        QCOMPARE(parseDatum(QStringLiteral("31.07.2001")),
                 std::optional<QDate>(QDate(2001, 7, 31)));
        // A day that does not exist is refused and not carried over into March.
        QVERIFY(!parseDatum(QStringLiteral("30.02.2001")));
        QVERIFY(!parseDatum(QStringLiteral("2001-07-31")));
        QVERIFY(!parseDatum(QString()));
    }
};

// The generated main creates no GUI application, so the tests run without a display. The moc file
// is included below because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestNumberFormat)
#include "test_numberformat.moc"
