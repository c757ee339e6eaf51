#include "gastrolux/model/balken.h"

#include "gastrolux/model/numberformat.h"

#include <algorithm>
#include <cmath>

namespace gastrolux {

int balkenBreite(double wert) {
    if (!std::isfinite(wert)) {
        return wert > 0 ? kBalkenBild : 0;
    }
    // A loaded game may hold values above 100; the picture ends at 200 pixels.
    return static_cast<int>(std::clamp(rundeGerade(2 * wert), 0.0, double(kBalkenBild)));
}

}  // namespace gastrolux
