// Checks the shipped city file and building pictures together: the file's format, the
// picture sizes against the footprint table, that the city leaves no gap anywhere a player
// can scroll to, and that a new game finds enough houses to offer.
#include <QFile>
#include <QRect>
#include <QtEndian>
#include <QtTest>
#include <cstdlib>
#include <vector>

#include "tools/buildingtypes.h"

using buildingtypes::kTypes;

namespace {

struct Record {
    int x, y, typ;
};

QString dataPath(const QString& rel) {
    return QStringLiteral(GASTROLUX_SOURCE_DIR "/data/") + rel;
}

// A 24-bit uncompressed BMP as the generator writes it; the city library links no GUI
// module, so the test reads the few header fields itself. Pixels are 0xRRGGBB.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    uint32_t at(int x, int y) const { return pixels[size_t(y) * width + x]; }
};

Bitmap readBmp(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray b = f.readAll();
    auto u32 = [&](int o) { return qFromLittleEndian<quint32>(b.constData() + o); };
    auto u16 = [&](int o) { return qFromLittleEndian<quint16>(b.constData() + o); };
    if (b.size() < 54 || !b.startsWith("BM") || u16(28) != 24 || u32(30) != 0)
        return {};
    Bitmap bmp;
    bmp.width = int(u32(18));
    const int h = int(qint32(u32(22)));
    bmp.height = std::abs(h);
    const int stride = (bmp.width * 3 + 3) / 4 * 4;
    const int offset = int(u32(10));
    if (b.size() < offset + qsizetype(stride) * bmp.height)
        return {};
    bmp.pixels.resize(size_t(bmp.width) * bmp.height);
    for (int y = 0; y < bmp.height; ++y) {
        const int row = h > 0 ? bmp.height - 1 - y : y;  // positive height: bottom-up
        const auto* p =
            reinterpret_cast<const uchar*>(b.constData()) + offset + qsizetype(row) * stride;
        for (int x = 0; x < bmp.width; ++x) {
            bmp.pixels[size_t(y) * bmp.width + x] =
                uint32_t(p[3 * x + 2]) << 16 | uint32_t(p[3 * x + 1]) << 8 | p[3 * x];
        }
    }
    return bmp;
}

// Records as the game uses them: the file's last record is read but never used.
std::vector<Record> usedRecords() {
    QFile f(dataPath(QStringLiteral("city/city01.cty")));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> lines = f.readAll().split('\n');
    lines.removeLast();  // after the final line break
    std::vector<Record> out;
    for (qsizetype i = 0; i + 2 < lines.size(); i += 3) {
        out.push_back({lines[i].trimmed().toInt(), lines[i + 1].trimmed().toInt(),
                       lines[i + 2].trimmed().toInt()});
    }
    if (!out.empty())
        out.pop_back();
    return out;
}

}  // namespace

class TestCityData : public QObject {
    Q_OBJECT

private slots:
    void fileIsRecordsOfThreeNumbersWithCrLf() {
        QFile f(dataPath(QStringLiteral("city/city01.cty")));
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
        const QByteArray all = f.readAll();
        QVERIFY(all.endsWith("\r\n"));
        QList<QByteArray> lines = all.split('\n');
        QVERIFY(lines.takeLast().isEmpty());
        QCOMPARE(lines.size() % 3, 0);
        const qsizetype records = lines.size() / 3;
        QVERIFY2(records >= 500 && records <= 900, qPrintable(QString::number(records)));
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QByteArray& l = lines[i];
            QVERIFY2(l.endsWith('\r') && l.count('\r') == 1,
                     qPrintable(QStringLiteral("line %1").arg(i + 1)));
            bool ok = false;
            const int v = l.chopped(1).toInt(&ok);
            QVERIFY2(ok && v >= -32768 && v <= 32767,
                     qPrintable(QStringLiteral("line %1").arg(i + 1)));
            if (i % 3 == 2)
                QVERIFY2(v >= 0 && v <= 9, qPrintable(QStringLiteral("line %1").arg(i + 1)));
        }
    }

    // Each picture is exactly its footprint: an opaque lot (no pure black, which the view
    // treats as transparent) inside a pure black margin.
    void picturesMatchFootprints() {
        for (const auto& t : kTypes) {
            const QString name = QStringLiteral("res/res%1.bmp").arg(t.typ + 1);
            const Bitmap img = readBmp(dataPath(name));
            QVERIFY2(img.width > 0, qPrintable(name));
            QCOMPARE(QSize(img.width, img.height), QSize(t.pictureW(), t.pictureH()));
            const QRect lot(t.padX, t.padY, t.lotW, t.lotH);
            int blackInLot = 0, colourInMargin = 0;
            for (int y = 0; y < img.height; ++y) {
                for (int x = 0; x < img.width; ++x) {
                    const bool black = img.at(x, y) == 0;
                    if (lot.contains(x, y))
                        blackInLot += black ? 1 : 0;
                    else
                        colourInMargin += black ? 0 : 1;
                }
            }
            QVERIFY2(blackInLot == 0, qPrintable(name));
            QVERIFY2(colourInMargin == 0, qPrintable(name));
        }
        const Bitmap back = readBmp(dataPath(QStringLiteral("res/resbg.bmp")));
        QVERIFY(back.width >= 780 && back.height >= 780);
        const Bitmap marker = readBmp(dataPath(QStringLiteral("res/ress.bmp")));
        QCOMPARE(QSize(marker.width, marker.height), QSize(22, 32));
    }

    // The view never clears its buffer, so a visible spot that no lot covers would show
    // stale pixels. Scrolling reaches map x 141..3590 and y 251..1940.
    void cityCoversEveryReachableSpot() {
        const std::vector<Record> records = usedRecords();
        QVERIFY(!records.empty());
        const QRect reach(141, 251, 3590 - 141 + 1, 1940 - 251 + 1);
        std::vector<unsigned char> hit(size_t(reach.width()) * reach.height(), 0);
        for (const Record& r : records) {
            const auto& t = kTypes[r.typ];
            const QRect lot = QRect(r.x + t.padX, r.y + t.padY, t.lotW, t.lotH).intersected(reach);
            for (int y = lot.top(); y <= lot.bottom(); ++y) {
                for (int x = lot.left(); x <= lot.right(); ++x) {
                    hit[size_t(y - reach.top()) * reach.width() + (x - reach.left())] = 1;
                }
            }
        }
        for (size_t i = 0; i < hit.size(); ++i) {
            if (!hit[i]) {
                QFAIL(qPrintable(QStringLiteral("gap at map (%1, %2)")
                                     .arg(reach.left() + int(i % reach.width()))
                                     .arg(reach.top() + int(i / reach.width()))));
            }
        }
    }

    // One house in 14 of those in the offer area is offered; a new game should offer
    // about 30, and the branch marker must land on the house it marks.
    void offerAreaHoldsAboutThirtyOffers() {
        int offerable = 0;
        for (const Record& r : usedRecords()) {
            if (r.typ == buildingtypes::kNeverOffered)
                continue;
            if (r.x <= 330 || r.x >= 2850 || r.y <= 330 || r.y >= 1200)
                continue;
            ++offerable;
            const auto& t = kTypes[r.typ];
            const QRect lot(t.padX, t.padY, t.lotW, t.lotH);
            QVERIFY2(lot.contains(QRect(100, 160, 22, 32)), qPrintable(QString::number(r.typ)));
        }
        QVERIFY2(offerable >= 350 && offerable <= 490, qPrintable(QString::number(offerable)));
    }
};

QTEST_GUILESS_MAIN(TestCityData)
#include "test_citydata.moc"
