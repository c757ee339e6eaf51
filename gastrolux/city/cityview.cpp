// The city map: loading its pictures, composing the back buffer, dragging.
#include "gastrolux/city/cityview.h"
#include "gastrolux/city/texte/stadtbilder.h"

#include "gastrolux/model/numberformat.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace gastrolux {
namespace {

// The culling window and the cut column/row of the back buffer.
constexpr int kRand = 260;
constexpr int kGrenze = 550;
constexpr int kSchnitt = 780;
// Markers sit this far from their house picture's corner in the back buffer.
constexpr int kMarkierungDx = 360;
constexpr int kMarkierungDy = 420;

QString anzeigePfad(const QString& pfad) {
    return QDir::toNativeSeparators(pfad);
}

bool leseBild(const QString& pfad, QImage& bild, QString& fehler) {
    if (!QFileInfo::exists(pfad)) {
        fehler = texte::stadtbilder::fehlt(anzeigePfad(pfad));
        return false;
    }
    QImageReader leser(pfad);
    bild = leser.read();
    if (bild.isNull()) {
        fehler = texte::stadtbilder::unlesbar(anzeigePfad(pfad), leser.errorString());
        return false;
    }
    return true;
}

/// Black becomes transparent here once, so that a redraw is a plain alpha blit.
QImage mitSchwarzAlsTransparenz(const QImage& quelle) {
    QImage bild = quelle.convertToFormat(QImage::Format_RGB32);
    bild = std::move(bild).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < bild.height(); ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(y));
        for (int x = 0; x < bild.width(); ++x) {
            if ((zeile[x] & 0x00FFFFFFu) == 0) {
                zeile[x] = 0;
            }
        }
    }
    return bild;
}

}  // namespace

CityView::CityView(GameState& s, QWidget* parent) : QWidget(parent), s_(s) {
    setFixedSize(kBreite, kHoehe);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);
}

bool CityView::ladeBilder(const QString& programmOrdner, QString& fehler) {
    const QString res = programmOrdner + QStringLiteral("/res/");
    CityPictures bilder;
    if (!leseBild(res + QStringLiteral("resbg.bmp"), bilder.hintergrund, fehler) ||
        !leseBild(res + QStringLiteral("ress.bmp"), bilder.markierung, fehler)) {
        return false;
    }
    for (int p = 0; p < 10; ++p) {
        const QString datei = res + QStringLiteral("res%1.bmp").arg(p + 1);
        if (!leseBild(datei, bilder.gebaeude[p], fehler)) {
            return false;
        }
    }
    return pruefeUndUebernimm(bilder, anzeigePfad(res + QStringLiteral("resbg.bmp")),
                              anzeigePfad(res + QStringLiteral("ress.bmp")), fehler);
}

bool CityView::setzeBilder(const CityPictures& bilder, QString& fehler) {
    return pruefeUndUebernimm(bilder, texte::stadtbilder::ausDemSpeicher(),
                              texte::stadtbilder::ausDemSpeicher(), fehler);
}

bool CityView::pruefeUndUebernimm(const CityPictures& bilder, const QString& hintergrundName,
                                  const QString& markierungName, QString& fehler) {
    const QSize bg = bilder.hintergrund.size();
    if (bg.width() < kMindestGroesse || bg.height() < kMindestGroesse) {
        fehler = texte::stadtbilder::hintergrundZuKlein(hintergrundName, bg.width(), bg.height());
        return false;
    }
    const QSize mk = bilder.markierung.size();
    if (mk.width() < kMarkierung.width() || mk.height() < kMarkierung.height()) {
        fehler = texte::stadtbilder::markierungZuKlein(markierungName, mk.width(), mk.height());
        return false;
    }
    for (int p = 0; p < 10; ++p) {
        if (bilder.gebaeude[p].isNull()) {
            fehler = texte::stadtbilder::gebaeudeLeer(p + 1);
            return false;
        }
    }
    puffer_ = bilder.hintergrund.convertToFormat(QImage::Format_RGB32);
    markierung_ = bilder.markierung.copy(kMarkierung).convertToFormat(QImage::Format_RGB32);
    for (int p = 0; p < 10; ++p) {
        gebaeude_[p] = mitSchwarzAlsTransparenz(bilder.gebaeude[p]);
        groessen_[p] = gebaeude_[p].size();
        laeufe_[p] = findeLaeufe(gebaeude_[p]);
    }
    plan_.reserve(static_cast<size_t>(kMaxHaeuser) + static_cast<size_t>(kMaxFilialen));
    return true;
}

void CityView::planeRedraw(const GameState& s, const std::array<QSize, 10>& bildGroessen,
                           QSize puffer, std::vector<CityBlit>& plan) {
    plan.clear();
    const int links = s.ScrollLinks;
    const int oben = s.ScrollOben;
    const int letztesHaus = std::min<int>(s.HausAnzahl, kMaxHaeuser - 1);
    for (int i = 0; i <= letztesHaus; ++i) {
        const Haus& h = s.Haeuser[i];
        const int dx = h.X - links;
        const int dy = h.Y - oben;
        if (!(-kRand < dx && dx < kGrenze && -kRand < dy && dy < kGrenze)) {
            continue;
        }
        // A picture number without a picture (the city file does not check it) is skipped.
        if (h.Typ < 0 || h.Typ >= static_cast<int>(bildGroessen.size())) {
            continue;
        }
        const QSize groesse = bildGroessen[h.Typ];
        const int zx = dx + kRand;
        const int zy = dy + kRand;
        int w = groesse.width();
        int hoehe = groesse.height();
        // Only buildings starting right of/below the centre are cut; a narrow picture
        // keeps its own width (the cut never makes a picture wider).
        if (dx >= kRand) {
            w = std::min(w, kSchnitt - zx);
        }
        if (dy >= kRand) {
            hoehe = std::min(hoehe, kSchnitt - zy);
        }
        if (w <= 0 || hoehe <= 0) {
            continue;
        }
        // A copy that would leave the back buffer is not made at all (not clipped).
        if (zx + w > puffer.width() || zy + hoehe > puffer.height()) {
            continue;
        }
        plan.push_back({CityBlit::Art::Gebaeude, i, h.Typ, QRect(0, 0, w, hoehe), {zx, zy}});
    }
    const int letzteFiliale = std::min<int>(s.FilialenAnzahl, kMaxFilialen - 1);
    for (int j = 0; j <= letzteFiliale; ++j) {
        const int hausNr = s.Filialen[j].HausNr;
        if (hausNr < 0 || hausNr >= kMaxHaeuser) {
            continue;
        }
        const Haus& h = s.Haeuser[hausNr];
        const QRect ziel(h.X - links + kMarkierungDx, h.Y - oben + kMarkierungDy,
                         kMarkierung.width(), kMarkierung.height());
        if (!QRect(QPoint(0, 0), puffer).contains(ziel)) {
            continue;
        }
        plan.push_back({CityBlit::Art::Markierung, j, 0, kMarkierung, ziel.topLeft()});
    }
}

CityView::Laeufe CityView::findeLaeufe(const QImage& bild) {
    Laeufe l;
    l.zeilenAnfang.reserve(static_cast<size_t>(bild.height()) + 1);
    for (int y = 0; y < bild.height(); ++y) {
        l.zeilenAnfang.push_back(static_cast<int>(l.laeufe.size()));
        const auto* zeile = reinterpret_cast<const QRgb*>(bild.constScanLine(y));
        int x = 0;
        while (x < bild.width()) {
            while (x < bild.width() && qAlpha(zeile[x]) == 0) {
                ++x;
            }
            const int anfang = x;
            while (x < bild.width() && qAlpha(zeile[x]) != 0) {
                ++x;
            }
            if (x > anfang) {
                l.laeufe.push_back({anfang, x - anfang});
            }
        }
    }
    l.zeilenAnfang.push_back(static_cast<int>(l.laeufe.size()));
    return l;
}

// The colour key is all or nothing, so a keyed copy is a copy of the opaque
// runs; the premultiplied pixels are opaque there and fit the RGB32 buffer as is.
// The rows are found from the first row and the stride: QImage::scanLine
// checks for sharing on every call, which cost more than the copies.
void CityView::kopiereGebaeude(const CityBlit& b, uchar* puffer, qsizetype pufferZeile) {
    const QImage& bild = gebaeude_[b.bild];
    const Laeufe& l = laeufe_[b.bild];
    const int breite = b.quelle.width();
    const uchar* const bildAnfang = bild.constBits();
    const qsizetype bildZeile = bild.bytesPerLine();
    for (int y = 0; y < b.quelle.height(); ++y) {
        const auto* quelle = reinterpret_cast<const QRgb*>(bildAnfang + y * bildZeile);
        auto* ziel = reinterpret_cast<QRgb*>(puffer + (b.ziel.y() + y) * pufferZeile) + b.ziel.x();
        for (int k = l.zeilenAnfang[y]; k < l.zeilenAnfang[y + 1]; ++k) {
            const Laeufe::Lauf& lauf = l.laeufe[k];
            if (lauf.x >= breite) {
                break;
            }
            const int laenge = std::min(lauf.laenge, breite - lauf.x);
            std::memcpy(ziel + lauf.x, quelle + lauf.x, sizeof(QRgb) * size_t(laenge));
        }
    }
}

// The marker is copied opaque: its black pixels stay black.
void CityView::kopiereMarkierung(QPoint ziel, uchar* puffer, qsizetype pufferZeile) {
    for (int y = 0; y < markierung_.height(); ++y) {
        std::memcpy(puffer + (ziel.y() + y) * pufferZeile + ziel.x() * qsizetype(sizeof(QRgb)),
                    markierung_.constScanLine(y), sizeof(QRgb) * size_t(markierung_.width()));
    }
}

void CityView::redraw() {
    if (puffer_.isNull()) {
        return;
    }
    planeRedraw(s_, groessen_, puffer_.size(), plan_);
    uchar* const puffer = puffer_.bits();
    const qsizetype zeile = puffer_.bytesPerLine();
    for (const CityBlit& b : plan_) {
        if (b.art == CityBlit::Art::Gebaeude) {
            kopiereGebaeude(b, puffer, zeile);
        } else {
            kopiereMarkierung(b.ziel, puffer, zeile);
        }
    }
    update();
}

void CityView::zeigen() {
    show();
    // The black background comes first, as the map appears on top of it.
    QCoreApplication::processEvents();
    setFocus();
    redraw();
}

void CityView::verstecken() {
    hide();
}

void CityView::scrollZuHaus(int h) {
    if (h < 0 || h >= kMaxHaeuser) {
        return;
    }
    const Haus& haus = s_.Haeuser[h];
    speichere16(s_.ScrollLinks, haus.X - 150.0);
    speichere16(s_.ScrollOben, haus.Y - 100.0);
    redraw();
}

void CityView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (puffer_.isNull()) {
        p.fillRect(rect(), Qt::black);
        return;
    }
    // On a screen scaled by a fractional factor the map is smoothly scaled;
    // on whole factors each map pixel stays a sharp square.
    const double f = devicePixelRatioF();
    p.setRenderHint(QPainter::SmoothPixmapTransform, f != std::floor(f));
    p.drawImage(QPoint(0, 0), puffer_, kSichtbar);
}

void CityView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        zieht_ = true;
        anker_ = event->globalPosition().toPoint();
    }
    event->accept();
}

void CityView::mouseMoveEvent(QMouseEvent* event) {
    if (zieht_) {
        ziehSchritt(event->globalPosition().toPoint());
    }
    event->accept();
}

void CityView::ziehSchritt(QPoint global) {
    // The cursor goes back first, so it stays put while the map moves under it.
    QCursor::setPos(anker_);
    // One step per direction and event however far the mouse went; the bound is
    // tested before the step, so an offset may pass it by less than a step.
    if (global.x() > anker_.x() && s_.ScrollLinks < s_.GrenzeXMax) {
        speichere16(s_.ScrollLinks, s_.ScrollLinks + double(kSchritt));
    }
    if (global.x() < anker_.x() && s_.ScrollLinks > s_.GrenzeXMin) {
        speichere16(s_.ScrollLinks, s_.ScrollLinks - double(kSchritt));
    }
    if (global.y() > anker_.y() && s_.ScrollOben < s_.GrenzeYMax) {
        speichere16(s_.ScrollOben, s_.ScrollOben + double(kSchritt));
    }
    if (global.y() < anker_.y() && s_.ScrollOben > s_.GrenzeYMin) {
        speichere16(s_.ScrollOben, s_.ScrollOben - double(kSchritt));
    }
    redraw();
}

void CityView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        zieht_ = false;
    }
    event->accept();
}

void CityView::keyPressEvent(QKeyEvent* event) {
    redraw();
    if (event->key() == Qt::Key_Escape) {
        emit beendenAngefordert();
    }
    event->accept();
}

void CityView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    redraw();
}

void CityView::hideEvent(QHideEvent* event) {
    // A hidden view gets no release: the next drag starts afresh.
    zieht_ = false;
    QWidget::hideEvent(event);
}

void CityView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        redraw();
    }
}

}  // namespace gastrolux
