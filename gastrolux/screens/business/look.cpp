/*
 * Gives the business screens one place for their shared pictures: each function pairs a file name
 * with a fixed pixel size and a colour and leaves the loading to ladeBild, without caching the
 * result.
 */
#include "gastrolux/screens/business/look.h"

#include "gastrolux/screens/common/pictures.h"

namespace gastrolux {

QImage geschaeftsHintergrund(const QString& ordner) {
    return ladeBild(ordner, QStringLiteral("content.png"), {559, 480}, QColor(44, 30, 30));
}

QImage bannerBild(const QString& ordner) {
    return ladeBild(ordner, QStringLiteral("banner.png"), {500, 30}, QColor(224, 176, 82));
}

QImage balkenBild(const QString& ordner) {
    return ladeBild(ordner, QStringLiteral("bar.png"), {kBalkenBild, 20}, QColor(240, 200, 40));
}

QImage sterneBild(const QString& ordner) {
    return ladeBild(ordner, QStringLiteral("stars.png"), {110, 25}, QColor(240, 200, 40));
}

}  // namespace gastrolux
