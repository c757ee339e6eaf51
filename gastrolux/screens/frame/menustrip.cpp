/*
 * Turns pointer positions over the strip into entry numbers, and keeps a clean picture beside the
 * shown one so that a glow can be removed by copying. A move onto an entry announces its status
 * text and redraws the glow; a left press only emits the number, and the receiver decides what
 * opens. Leaving is not noticed here: the window's pointer poll calls verlassen().
 */
#include "gastrolux/screens/frame/menustrip.h"

#include "gastrolux/screens/common/pictures.h"

#include <QMouseEvent>
#include <QPainter>

#include <array>

namespace gastrolux {

namespace {

// Indexed by entry number, the same one eintragGeklickt carries, so the order must follow the
// symbols from top to bottom.
const std::array<const char*, MenuStrip::kEintraege> kStatusTexte{
    QT_TRANSLATE_NOOP("gastrolux::MenuStrip", "Stadtübersicht"),
    QT_TRANSLATE_NOOP("gastrolux::MenuStrip", "Arbeitsmarkt"),
    QT_TRANSLATE_NOOP("gastrolux::MenuStrip", "Personalübersicht"),
    QT_TRANSLATE_NOOP("gastrolux::MenuStrip", "Einrichtung"),
    QT_TRANSLATE_NOOP("gastrolux::MenuStrip", "Speisekarte"),
    QT_TRANSLATE_NOOP("gastrolux::MenuStrip", "Lager"),
    QT_TRANSLATE_NOOP("gastrolux::MenuStrip", "Trends"),
    QT_TRANSLATE_NOOP("gastrolux::MenuStrip", "Bugetübersicht"),
    QT_TRANSLATE_NOOP("gastrolux::MenuStrip", "Filialenübersicht"),
    QT_TRANSLATE_NOOP("gastrolux::MenuStrip", "Werbung"),
    QT_TRANSLATE_NOOP("gastrolux::MenuStrip", "Kredite, Aktien und Festgelder"),
    QT_TRANSLATE_NOOP("gastrolux::MenuStrip", "Optionen"),
};

}  // namespace

MenuStrip::MenuStrip(const QString& ordner, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("MenuStrip"));
    setFixedSize(60, 600);
    // Without tracking, Qt delivers moves only while a button is held, and hovering would light
    // nothing.
    setMouseTracking(true);
    sauber_ = ladeBild(ordner, QStringLiteral("menustrip.png"), {60, 600});
    bild_ = sauber_.copy();
    // Without pictures the mask keeps everything and the glow changes nothing.
    glow_ = ladeBild(ordner, QStringLiteral("glow.png"), {64, 59}, Qt::black);
    glowMaske_ = ladeBild(ordner, QStringLiteral("glowmask.png"), {64, 59}, Qt::white);
}

QRect MenuStrip::klickFlaeche(int e) {
    // Areas are 44 high at a pitch of 48, so they never overlap: entry 0 covers y 12 to 55, entry
    // 1 starts at 60, and y 57 belongs to none.
    return QRect(9, 12 + 48 * e, 42, 44);
}

int MenuStrip::eintragBei(QPoint p) {
    for (int e = 0; e < kEintraege; ++e) {
        if (klickFlaeche(e).contains(p)) {
            return e;
        }
    }
    return -1;
}

QString MenuStrip::statusText(int e) {
    if (e < 0 || e >= kEintraege) {
        return {};
    }
    return tr(kStatusTexte[e]);
}

bool MenuStrip::ueberEintrag(int e) {
    // After verlassen() the old entry must not count as lit, or returning to it would show no
    // glow.
    if (vergessen_) {
        zuletzt_ = -1;
    }
    if (e == zuletzt_) {
        return false;
    }
    zuletzt_ = e;
    vergessen_ = false;
    emit status(statusText(e));
    zeichneGlow(e);
    return true;
}

void MenuStrip::verlassen() {
    bild_ = sauber_.copy();
    vergessen_ = true;
    update();
}

void MenuStrip::zeichneGlow(int e) {
    // Glows are 59 high but 48 apart, so neighbours share 11 rows; starting clean removes the
    // previous one.
    bild_ = sauber_.copy();
    QPainter p(&bild_);
    // The mask clears the glow's shape (AND), the glow fills it (XOR): only
    // the shape changes, the strip around it stays as it is.
    p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    p.drawImage(0, glowY(e), glowMaske_);
    p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    p.drawImage(0, glowY(e), glow_);
    p.end();
    ++neuZeichnungen_;
    update();
}

void MenuStrip::paintEvent(QPaintEvent*) {
    maleHintergrund(this, bild_);
}

void MenuStrip::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const int e = eintragBei(event->position().toPoint());
    if (e >= 0) {
        emit eintragGeklickt(e);
    }
}

void MenuStrip::mouseDoubleClickEvent(QMouseEvent*) {
    // A double click chooses the entry once: its first press already did.
}

void MenuStrip::mouseMoveEvent(QMouseEvent* event) {
    const int e = eintragBei(event->position().toPoint());
    // In a gap between entries the last glow and its text stay.
    if (e >= 0) {
        ueberEintrag(e);
    }
}

}  // namespace gastrolux
