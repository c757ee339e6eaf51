// The look every screen shares: the game's colours, its font, and what a form
// needs besides the form itself.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QLabel;
class QWidget;

namespace gastrolux {

inline const QColor kGelb(255, 221, 0);
inline const QColor kDunkelblau(16, 28, 72);

/// "Comic Sans MS" at `punkte` points.
QFont comicFont(double punkte, bool fett = false);

/// Gives the label's text the colour `farbe`.
void faerbe(QLabel* l, const QColor& farbe);

/// Forms hold whole point sizes only; a control whose font has a fraction
/// (9.75, 14.25 ...) carries it in the property "punkte", which this applies
/// to every control of `form`. Called once after setupUi.
void genaueSchriften(QWidget* form);

/// An amount for a wrapping label: the blank before its "$" does not break,
/// so the unit stays on the line of its number.
QString ohneUmbruchVorEinheit(QString text);

}  // namespace gastrolux
