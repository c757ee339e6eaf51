#include "glanzknopf/caption_font.h"

#include <algorithm>

namespace Glanzknopf {

QFont comicFont(double points) {
    // Every screen asks for "Comic Sans MS" by name; where it is missing, the
    // metrically close Comic Neue stands in. Registered once per process.
    static const bool substituted = [] {
        QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"));
        return true;
    }();
    Q_UNUSED(substituted);

    QFont font(QStringLiteral("Comic Sans MS"));
    // A stored size of 0 is legal in a form; QFont refuses sizes <= 0.
    font.setPointSizeF(std::max(points, 1.0));
    return font;
}

}  // namespace Glanzknopf
