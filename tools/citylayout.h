// Lays out the city: blocks of houses between cross streets, bigger lots and parks towards
// the edge, a river promenade along the south. Produces the records of the city file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace citylayout {

struct Record {
    int x;    ///< map x of the picture's top-left corner
    int y;    ///< map y of that corner
    int typ;  ///< building kind 0..9
};

// The part of the map a player can ever see, with a margin: scrolling stays within
// x 141..3590 and y 251..1940, and every pixel of it must belong to some lot.
constexpr int kCoverLeft = 120;
constexpr int kCoverTop = 230;
constexpr int kCoverRight = 3640;
constexpr int kCoverBottom = 1960;

// Houses with their corner strictly inside this rectangle may be offered by a new game.
constexpr int kOfferXMin = 330;
constexpr int kOfferXMax = 2850;
constexpr int kOfferYMin = 330;
constexpr int kOfferYMax = 1200;

/// The whole city; the last record repeats an earlier one, because the game never uses
/// the file's last record.
std::vector<Record> buildCity(uint64_t seed);

bool mayBeOffered(const Record& r);
/// Houses of records 1 .. N-1 (the ones the game uses) that a new game may offer.
int countOfferable(const std::vector<Record>& records);
/// Chance that a new game offers between lo and hi houses when each of n houses is offered
/// with probability p.
double chanceOfOffers(int n, double p, int lo, int hi);

/// The file text: one number per line, CR LF after every line.
std::string toCityFile(const std::vector<Record>& records);

}  // namespace citylayout
