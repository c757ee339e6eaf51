// The screens' pictures from res/ below the program folder. A picture with words
// has an English variant beside it (monat.png, monat_en.png), shown while the game
// speaks English. A missing picture must not stop the game: it is replaced by a
// plain area of the same size.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <cmath>

class QWidget;

namespace gastrolux {

/// Loads res/<name> in the shown language (sprachDatei: res/<name>_en.png in English),
/// else res/<name> as it is; when that fails too, a picture of `ersatzGroesse` filled
/// with `ersatz`.
QImage ladeBild(const QString& ordner, const QString& name, QSize ersatzGroesse,
                const QColor& ersatz = QColor(20, 24, 40));

inline QPixmap ladePixmap(const QString& ordner, const QString& name, QSize ersatzGroesse,
                          const QColor& ersatz = QColor(20, 24, 40)) {
    return QPixmap::fromImage(ladeBild(ordner, name, ersatzGroesse, ersatz));
}

/// The right-hand panels' background, `groesse` large.
QImage panelHintergrund(const QString& ordner, QSize groesse);

/// Pictures drawn by `p` are smoothly scaled when the screen is scaled by a
/// fractional factor; on whole factors each game pixel stays a sharp square.
inline void bilderGlaetten(QPainter& p) {
    const double f = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    p.setRenderHint(QPainter::SmoothPixmapTransform, f != std::floor(f));
}

/// Paints `bild` at the top left of `w`, smoothed as above (call from its paintEvent).
void maleHintergrund(QWidget* w, const QImage& bild);

}  // namespace gastrolux
