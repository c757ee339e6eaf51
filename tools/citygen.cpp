// gastrolux_citygen: writes data/city/city01.cty and checks that the city covers every
// part of the map a player can scroll to.
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <cstdio>
#include <vector>

#include "buildingtypes.h"
#include "citylayout.h"

using namespace citylayout;

namespace {

// The whole layout follows from this seed, since buildCity draws only from a DetRandom started
// with it; another value gives another city, which must pass the checks in main again.
constexpr uint64_t kCitySeed = 20000321;

// Every visible pixel must lie on exactly one lot: a gap would show stale pixels (the view
// never clears its buffer) and an overlap would hide part of a house.
bool checkCoverage(const std::vector<Record>& records) {
    const int w = kCoverRight - kCoverLeft;
    const int h = kCoverBottom - kCoverTop;
    std::vector<unsigned char> hits(size_t(w) * h, 0);
    // The last record copies the first, so counting it would make that lot overlap itself.
    for (size_t i = 0; i + 1 < records.size(); ++i) {
        const auto& t = buildingtypes::kTypes[records[i].typ];
        // A record holds the picture's corner; the padding leads from there to the lot. A lot at
        // map x 40 gives x0 = -80, and the loops clip it to the checked area.
        const int x0 = records[i].x + t.padX - kCoverLeft;
        const int y0 = records[i].y + t.padY - kCoverTop;
        for (int y = std::max(0, y0); y < std::min(h, y0 + t.lotH); ++y) {
            for (int x = std::max(0, x0); x < std::min(w, x0 + t.lotW); ++x) {
                ++hits[size_t(y) * w + x];
            }
        }
    }
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int n = hits[size_t(y) * w + x];
            if (n != 1) {
                std::fprintf(stderr, "map point (%d, %d) lies on %d lots\n", x + kCoverLeft,
                             y + kCoverTop, n);
                return false;
            }
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                 : QStringLiteral(GASTROLUX_DATA_DIR "/city/city01.cty");

    const std::vector<Record> records = buildCity(kCitySeed);
    const int offerable = countOfferable(records);
    const double p = 1.0 / 14.0;
    std::printf("records: %zu (the game uses %zu)\n", records.size(), records.size() - 1);
    std::printf(
        "houses that may be offered: %d, expected offers %.1f, "
        "chance of 20..40 offers %.3f\n",
        offerable, offerable * p, chanceOfOffers(offerable, p, 20, 40));
    // Includes the repeated last record, so the counts add up to records.size().
    int perKind[10] = {};
    for (const Record& r : records)
        ++perKind[r.typ];
    for (int k = 0; k < 10; ++k)
        std::printf("  kind %d: %d\n", k, perKind[k]);

    // A failed check only clears ok, so one run reports every failing check.
    bool ok = checkCoverage(records);
    if (records.size() < 500 || records.size() > 900) {
        std::fprintf(stderr, "city has %zu records, want 500..900\n", records.size());
        ok = false;
    }
    // At 1/14 per house these bounds mean about 25 to 36 expected offers, inside the 20..40
    // printed above.
    if (offerable < 350 || offerable > 500) {
        std::fprintf(stderr, "%d offerable houses, want 350..500\n", offerable);
        ok = false;
    }
    // Leaving before the file is opened keeps an existing city file, which Truncate would empty.
    if (!ok)
        return 1;

    QFile f(out);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
        return 1;
    }
    // The text already has CR LF line ends, so the file is opened without QIODevice::Text, which
    // would add a second CR on Windows.
    const std::string text = toCityFile(records);
    f.write(text.data(), qint64(text.size()));
    std::printf("wrote %s\n", qPrintable(out));
    return 0;
}
