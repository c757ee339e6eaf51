// Filling the labels and bars of a person's values on the staff screens.
#pragma once

#include "gastrolux/model/rules_staff.h"

#include <QImage>
#include <QString>

#include <initializer_list>

class QLabel;

namespace gastrolux {

class PictureArea;
class ValueBar;

/// One caption, bar and value label of a person.
struct WertWidgets {
    QLabel* beschriftung;
    ValueBar* balken;
    QLabel* wert;
};

void zeigeWert(const WertWidgets& w, const WertZeile& z);

/// The pictures the person screens draw: background, cover and dividing lines.
void richtePersonBilderEin(const QString& ordner, QImage& hintergrund, PictureArea* decke,
                           std::initializer_list<PictureArea*> linien,
                           std::initializer_list<ValueBar*> balken);

}  // namespace gastrolux
