/*
 * Loads pictures through a chain of fallbacks, from the language variant to the plain name to a
 * filled area, and paints backgrounds with the shared smoothing rule.
 */
#include "gastrolux/screens/common/pictures.h"

#include "gastrolux/lang/sprache.h"
#include "gastrolux/screens/common/paths.h"

#include <QWidget>

namespace gastrolux {

QImage ladeBild(const QString& ordner, const QString& name, QSize ersatzGroesse,
                const QColor& ersatz) {
    const QString relativ = QStringLiteral("res/") + name;
    const QString gezeigt = sprachDatei(relativ);
    QImage bild(datei(ordner, gezeigt));
    // When sprachDatei returned the name unchanged, a second try would read the same file again,
    // so it is skipped.
    if (bild.isNull() && gezeigt != relativ) {
        // Pictures without words have no variant: the German one serves every language.
        bild = QImage(datei(ordner, relativ));
    }
    if (!bild.isNull()) {
        // A picture with transparent parts keeps them (the stars).
        return bild.convertToFormat(bild.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                           : QImage::Format_RGB32);
    }
    QImage leer(ersatzGroesse, QImage::Format_RGB32);
    leer.fill(ersatz);
    return leer;
}

// The size counts only for the replacement area: a file that loads keeps its own size and is not
// scaled to fit.
QImage panelHintergrund(const QString& ordner, QSize groesse) {
    return ladeBild(ordner, QStringLiteral("rightpanel.png"), groesse, QColor(30, 36, 66));
}

void maleHintergrund(QWidget* w, const QImage& bild) {
    QPainter p(w);
    bilderGlaetten(p);
    p.drawImage(0, 0, bild);
}

}  // namespace gastrolux
