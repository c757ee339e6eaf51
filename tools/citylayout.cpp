#include "citylayout.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

#include "buildingtypes.h"
#include "detrandom.h"

namespace citylayout {

using namespace buildingtypes;

namespace {

constexpr int kMapLeft = 40;
constexpr int kFirstBlockTop = 200;
constexpr int kBlockRows = 11;
constexpr int kRiverTop = kFirstBlockTop + kBlockRows * kBlockH;

struct Block {
    int x;
    int width;
};

// A house row is filled with lots of a few widths; this tells which lengths can be filled.
struct RowFiller {
    std::vector<int> kinds;
    std::vector<int> weights;
    std::vector<bool> fillable;  // indexed by length / kGrid

    RowFiller(std::vector<int> k, std::vector<int> w) : kinds(std::move(k)), weights(std::move(w)) {
        fillable.assign(64, false);
        fillable[0] = true;
        for (size_t n = 1; n < fillable.size(); ++n) {
            for (int kind : kinds) {
                const int units = kTypes[kind].lotW / kGrid;
                if (int(n) >= units && fillable[n - units])
                    fillable[n] = true;
            }
        }
    }
    bool canFill(int length) const {
        return length >= 0 && length % kGrid == 0 && size_t(length / kGrid) < fillable.size() &&
               fillable[length / kGrid];
    }
    // Random fill: first how many lots of each kind (mixes that use every kind are likelier),
    // then their order, never the same house twice in a row where the counts allow it.
    std::vector<int> fill(int length, DetRandom& rng) const {
        std::vector<std::vector<int>> mixes;
        std::vector<int> counts(kinds.size(), 0);
        collectMixes(0, length, counts, mixes);
        if (mixes.empty())
            throw std::logic_error("row cannot be filled");
        std::vector<int> mixWeight;
        int total = 0;
        for (const auto& m : mixes) {
            int w = 1;
            for (size_t i = 0; i < m.size(); ++i)
                w *= (m[i] > 0 ? 3 : 1) * weights[i];
            mixWeight.push_back(w);
            total += w;
        }
        int pick = rng.below(total);
        size_t chosen = 0;
        while (pick >= mixWeight[chosen])
            pick -= mixWeight[chosen++];
        std::vector<int> left = mixes[chosen];

        std::vector<int> out;
        int previous = -1;
        for (int remaining = std::accumulate(left.begin(), left.end(), 0); remaining > 0;
             --remaining) {
            std::vector<int> w(kinds.size(), 0);
            int sum = 0;
            for (size_t i = 0; i < kinds.size(); ++i) {
                w[i] = kinds[i] == previous ? 0 : left[i];
                sum += w[i];
            }
            if (sum == 0) {  // only the previous kind is left
                for (size_t i = 0; i < kinds.size(); ++i)
                    sum += (w[i] = left[i]);
            }
            int r = rng.below(sum);
            size_t i = 0;
            while (r >= w[i])
                r -= w[i++];
            out.push_back(kinds[i]);
            previous = kinds[i];
            --left[i];
        }
        return out;
    }

private:
    void collectMixes(size_t k, int length, std::vector<int>& counts,
                      std::vector<std::vector<int>>& out) const {
        if (k == kinds.size()) {
            if (length == 0)
                out.push_back(counts);
            return;
        }
        const int w = kTypes[kinds[k]].lotW;
        for (int c = 0; c * w <= length; ++c) {
            counts[k] = c;
            collectMixes(k + 1, length - c * w, counts, out);
        }
        counts[k] = 0;
    }
};

const RowFiller& upperRow() {
    static const RowFiller f({UpperSmall, UpperWide}, {5, 4});
    return f;
}
const RowFiller& lowerRow() {
    static const RowFiller f({LowerNarrow, LowerShop, LowerCafe}, {5, 4, 3});
    return f;
}

bool housesFit(int length) {
    return length == 0 || (upperRow().canFill(length) && lowerRow().canFill(length));
}

enum class Zone { Centre, Edge, Industry, Riverbank };

Zone zoneOf(int row, const Block& b) {
    if (b.x >= 3000)
        return Zone::Industry;
    if (row >= 9)
        return Zone::Riverbank;
    const int centre = b.x + b.width / 2;
    if (row >= 2 && row <= 8 && centre > 405 && centre < 2915)
        return Zone::Centre;
    return Zone::Edge;
}

// One block: which block-deep lots it holds (by kind, left to right), the rest being houses.
// Returns the kinds with 'UpperSmall' standing for a run of houses of the given length.
struct Segment {
    int kind;  // Apartments, Works, Park, or -1 for a run of houses
    int length;
};

std::vector<Segment> composeBlock(Zone zone, int width, DetRandom& rng) {
    // Chances, per zone, that a block-deep lot is flats, a workshop or a park.
    struct Mix {
        double bigShare;
        int flats, works, park;
    };
    Mix mix{};
    switch (zone) {
        case Zone::Centre:
            mix = {0.12, 7, 3, 0};
            break;
        case Zone::Edge:
            mix = {0.85, 5, 2, 3};
            break;
        case Zone::Industry:
            mix = {0.9, 3, 5, 2};
            break;
        case Zone::Riverbank:
            mix = {0.9, 5, 1, 4};
            break;
    }
    for (int attempt = 0; attempt < 40; ++attempt) {
        std::vector<Segment> big;
        int used = 0;
        while (rng.chance(mix.bigShare)) {
            int pick = rng.below(mix.flats + mix.works + mix.park);
            int kind = pick < mix.flats ? Apartments : pick < mix.flats + mix.works ? Works : Park;
            if (used + kTypes[kind].lotW > width)
                break;
            big.push_back({kind, kTypes[kind].lotW});
            used += kTypes[kind].lotW;
        }
        const int rest = width - used;
        if (!housesFit(rest))
            continue;
        std::vector<Segment> out = big;
        if (rest > 0) {
            // Houses go to one end of the block or between the big lots.
            out.insert(out.begin() + rng.below(int(big.size()) + 1), {-1, rest});
        }
        return out;
    }
    return {{-1, width}};
}

void placeBlock(int row, const Block& b, DetRandom& rng, std::vector<Record>& out) {
    const int top = kFirstBlockTop + row * kBlockH;
    int x = b.x;
    for (const Segment& s : composeBlock(zoneOf(row, b), b.width, rng)) {
        if (s.kind >= 0) {
            int kind = s.kind;
            const auto& t = kTypes[kind];
            Record r{x - t.padX, top - t.padY, kind};
            // A park must never be offered for rent; flats stand there instead.
            if (kind == Park && mayBeOffered(r)) {
                const auto& f = kTypes[Apartments];
                r = {x - f.padX, top - f.padY, Apartments};
            }
            out.push_back(r);
            x += s.length;
            continue;
        }
        int ux = x;
        for (int kind : upperRow().fill(s.length, rng)) {
            const auto& t = kTypes[kind];
            out.push_back({ux - t.padX, top - t.padY, kind});
            ux += t.lotW;
        }
        int lx = x;
        for (int kind : lowerRow().fill(s.length, rng)) {
            const auto& t = kTypes[kind];
            out.push_back({lx - t.padX, top + kUpperRowH - t.padY, kind});
            lx += t.lotW;
        }
        x += s.length;
    }
}

}  // namespace

bool mayBeOffered(const Record& r) {
    return r.typ != kNeverOffered && r.x > kOfferXMin && r.x < kOfferXMax && r.y > kOfferYMin &&
           r.y < kOfferYMax;
}

int countOfferable(const std::vector<Record>& records) {
    int n = 0;
    for (size_t i = 0; i + 1 < records.size(); ++i)
        n += mayBeOffered(records[i]) ? 1 : 0;
    return n;
}

double chanceOfOffers(int n, double p, int lo, int hi) {
    double sum = 0;
    for (int k = lo; k <= hi && k <= n; ++k) {
        const double logTerm = std::lgamma(n + 1.0) - std::lgamma(k + 1.0) -
                               std::lgamma(n - k + 1.0) + k * std::log(p) +
                               (n - k) * std::log1p(-p);
        sum += std::exp(logTerm);
    }
    return sum;
}

std::vector<Record> buildCity(uint64_t seed) {
    DetRandom rng(seed);

    // Columns of blocks with a cross street after each; the same for every row, so that
    // the cross streets run straight through the town.
    std::vector<Block> columns;
    static const int kWidths[] = {288, 336, 352, 352, 384, 416};
    for (int x = kMapLeft; x < kCoverRight;) {
        const int w = kWidths[rng.below(6)];
        columns.push_back({x, w});
        x += w + kCrossingW;
    }

    std::vector<Record> records;
    for (int row = 0; row < kBlockRows; ++row) {
        const int top = kFirstBlockTop + row * kBlockH;
        size_t c = 0;
        while (c < columns.size()) {
            Block b = columns[c];
            // Now and then a cross street ends at the row: the two blocks become one.
            while (c + 1 < columns.size() && b.width < 600 && rng.chance(0.12)) {
                ++c;
                b.width = columns[c].x + columns[c].width - b.x;
            }
            placeBlock(row, b, rng, records);
            records.push_back({b.x + b.width, top, Crossing});
            ++c;
        }
    }
    const auto& river = kTypes[Riverside];
    for (int x = kMapLeft; x < kCoverRight; x += river.lotW) {
        records.push_back({x, kRiverTop, Riverside});
    }

    std::stable_sort(records.begin(), records.end(), [](const Record& a, const Record& b) {
        const auto& ta = kTypes[a.typ];
        const auto& tb = kTypes[b.typ];
        if (a.y + ta.padY != b.y + tb.padY)
            return a.y + ta.padY < b.y + tb.padY;
        return a.x + ta.padX < b.x + tb.padX;
    });
    // The game reads the file's last record but never uses it.
    records.push_back(records.front());
    return records;
}

std::string toCityFile(const std::vector<Record>& records) {
    std::string s;
    for (const Record& r : records) {
        for (int v : {r.x, r.y, r.typ}) {
            s += std::to_string(v);
            s += "\r\n";
        }
    }
    return s;
}

}  // namespace citylayout
