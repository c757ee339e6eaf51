/*
 * Holds what the staff and labour market screens share: one function loads their pictures once at
 * construction, the other fills a value row on each refresh.
 */
#include "gastrolux/screens/staff/personlook.h"

#include "gastrolux/screens/business/look.h"
#include "gastrolux/screens/business/valuebar.h"
#include "gastrolux/screens/common/picturearea.h"

#include <QLabel>

namespace gastrolux {

void zeigeWert(const WertWidgets& w, const WertZeile& z) {
    w.beschriftung->setText(z.beschriftung);
    w.balken->setWert(z.breite);
    w.wert->setText(z.wert);
}

void richtePersonBilderEin(const QString& ordner, QImage& hintergrund, PictureArea* decke,
                           std::initializer_list<PictureArea*> linien,
                           std::initializer_list<ValueBar*> balken) {
    // Handed back to the caller for its own painting; the cover gets the same picture.
    hintergrund = geschaeftsHintergrund(ordner);
    decke->setBild(hintergrund);
    QImage linie(519, 2, QImage::Format_RGB32);
    // A new QImage has uninitialised pixels, so it is filled before any line uses it.
    linie.fill(QColor(140, 96, 38));
    for (PictureArea* l : linien) {
        l->setBild(linie);
    }
    const QImage bild = balkenBild(ordner);
    for (ValueBar* b : balken) {
        b->setBild(bild);
    }
}

}  // namespace gastrolux
