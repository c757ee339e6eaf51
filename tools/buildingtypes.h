// Footprints of the ten building pictures res1.bmp .. res10.bmp (building kinds 0..9).
// The city generator lays the lots out with these sizes and the picture generator paints
// exactly these sizes, so the city file and the pictures cannot drift apart.
#pragma once

#include <array>

namespace buildingtypes {

// Every picture is an opaque lot with a pure black (transparent) margin on its left and top.
// The margin moves the lot so that the branch marker, which the city view draws 100 px right
// of and 160 px below a picture's top-left corner, lands on the house's roof, and so that
// scrolling to a house puts that house in the middle of the view.
struct BuildingType {
    int typ;           ///< value in the city file (picture file number is typ + 1)
    const char* name;  ///< what the picture shows
    int lotW;          ///< width of the opaque lot, pixels
    int lotH;          ///< height of the opaque lot, pixels
    int padX;          ///< transparent margin left of the lot, pixels
    int padY;          ///< transparent margin above the lot, pixels
    constexpr int pictureW() const { return padX + lotW; }
    constexpr int pictureH() const { return padY + lotH; }
};

// Street geometry. A block is an upper row of houses (seen from their garden side) and a lower
// row (seen from the street side) back to back; the lower row carries the sidewalk and the whole
// road below it. Cross streets are separate pieces of kind 2 the height of a whole block.
constexpr int kSidewalk = 6;    ///< sidewalk width, pixels
constexpr int kRoad = 20;       ///< carriageway width, pixels
constexpr int kUpperRowH = 56;  ///< lot height of the upper row
constexpr int kLowerRowH = 80;  ///< lot height of the lower row
constexpr int kBlockH = kUpperRowH + kLowerRowH;
constexpr int kCrossingW = kSidewalk + kRoad + kSidewalk;
/// Lot widths are multiples of this, so that paving joints and lane dashes run on across lots.
constexpr int kGrid = 16;

// Rows inside a lot, measured from the lot's top.
constexpr int kUpperRoofTop = kSidewalk;  ///< upper row: sidewalk above the roof
constexpr int kUpperWallTop = 30;
constexpr int kUpperGardenTop = 46;
constexpr int kLowerRoofTop = 8;  ///< lower row: garden above the roof
constexpr int kLowerWallTop = 34;
constexpr int kLowerSidewalkTop = kLowerRowH - kRoad - kSidewalk;  // 54
constexpr int kLowerRoadTop = kLowerRowH - kRoad;                  // 60
constexpr int kBlockSidewalkTop = kBlockH - kRoad - kSidewalk;     // 110, for block-high lots
constexpr int kBlockRoadTop = kBlockH - kRoad;                     // 116

// The branch marker: its rectangle inside a picture, as the city view places it.
constexpr int kMarkerX = 100;
constexpr int kMarkerY = 160;
constexpr int kMarkerW = 22;
constexpr int kMarkerH = 32;

/// The kind that the game never offers for rent; here it is the cross street.
constexpr int kNeverOffered = 2;

enum Kind {
    UpperSmall = 0,   ///< small house, garden side
    UpperWide = 1,    ///< wide house with balcony, garden side
    Crossing = 2,     ///< cross street with its junction
    LowerNarrow = 3,  ///< narrow town house with a bakery front
    LowerShop = 4,    ///< shop house with awning
    LowerCafe = 5,    ///< corner cafe, three windows wide
    Apartments = 6,   ///< block of flats over the whole block depth
    Works = 7,        ///< workshop hall with yard
    Park = 8,         ///< park piece over the whole block depth
    Riverside = 9,    ///< promenade and river, below the last block row
};

// Houses: the lot is centred on the marker horizontally; vertically the marker sits on the roof.
constexpr int houseMarginX(int lotW) {
    return kMarkerX + kMarkerW / 2 - lotW / 2;
}

constexpr std::array<BuildingType, 10> kTypes = {{
    {UpperSmall, "small house, garden side", 64, kUpperRowH, houseMarginX(64), 141},
    {UpperWide, "wide house, garden side", 80, kUpperRowH, houseMarginX(80), 141},
    {Crossing, "cross street", kCrossingW, kBlockH, 0, 0},
    {LowerNarrow, "narrow town house, bakery", 64, kLowerRowH, houseMarginX(64), 145},
    {LowerShop, "shop house with awning", 80, kLowerRowH, houseMarginX(80), 145},
    {LowerCafe, "corner cafe", 96, kLowerRowH, houseMarginX(96), 145},
    {Apartments, "block of flats", 160, kBlockH, houseMarginX(160), 128},
    {Works, "workshop hall", 192, kBlockH, houseMarginX(192), 128},
    {Park, "park", 160, kBlockH, 0, 0},
    {Riverside, "promenade and river", 200, 280, 0, 0},
}};

// The city view skips a picture whose corner lies 260 px or more left of (or above) the scroll
// position; a wider or taller picture would leave a stale strip in view. And a picture that
// starts just left of (above) the cut line, at back-buffer column (row) 519, is copied uncut
// and must still fit into the 800 x 800 back buffer (resbg.bmp), or it is not drawn at all.
constexpr int kBackBuffer = 800;
constexpr int kMaxPictureW = 220;
constexpr int kMaxPictureH = kBackBuffer - 519;  // 281

constexpr bool footprintsFit() {
    for (const auto& t : kTypes) {
        if (t.pictureW() > kMaxPictureW || t.pictureH() > kMaxPictureH)
            return false;
        if (t.lotW % kGrid != 0 && t.typ != Riverside && t.typ != Crossing)
            return false;
    }
    return true;
}
static_assert(footprintsFit(), "a building picture is too large for the city view's culling");

}  // namespace buildingtypes
