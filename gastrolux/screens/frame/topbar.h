// The main screen's top bar: money, branch arrows and name, the sliding view
// title, the date, the speed bar, the help button and "Monat beenden".
#pragma once

#include "gastrolux/sim/clock.h"

#include <QImage>
#include <QTimer>
#include <QWidget>

class QLabel;

namespace gastrolux {

class PictureArea;

class TopBar : public QWidget {
    Q_OBJECT

public:
    static constexpr int kTitelStart = 560;  ///< the title starts at the bar's right edge
    static constexpr int kTitelZiel = 360;   ///< and stops as soon as it is left of this
    static constexpr int kTitelSchritt = 8;

    explicit TopBar(const QString& ordner, QWidget* parent = nullptr);

    void setGeld(const QString& text);
    void setFilialName(const QString& name);
    void setDatum(const QString& text);
    void setTempo(const Tempo& t);
    /// Writes the title and lets it slide in from the right edge.
    void zeigeTitel(const QString& titel);
    /// One step of the slide (Timer1).
    void titelSchritt();

    /// Both top-bar glows and the speed preview off (pointer elsewhere on the bar).
    void versteckeGlows();
    /// Only the glows of the help button and "Monat beenden" (pointer below the bar).
    void versteckeKnopfGlows();
    bool glowSichtbar() const;
    bool hilfeGlowSichtbar() const;
    bool monatGlowSichtbar() const;

    QLabel* geld() const { return geld_; }
    QLabel* filialName() const { return label3_; }
    QLabel* titel() const { return label6_; }
    QLabel* datum() const { return datumL2_; }
    QLabel* tempoText() const { return label11_; }
    PictureArea* fuellung() const { return image10_; }
    PictureArea* vorschau() const { return image11_; }
    PictureArea* tempoFlaeche() const { return image12_; }
    PictureArea* pfeil(bool rechts) const { return rechts ? pfeilRechts_ : pfeilLinks_; }
    PictureArea* hilfeKnopf() const { return hilfe_; }
    PictureArea* monatKnopf() const { return image17_; }
    QTimer& timer1() { return timer1_; }

signals:
    void pfeilGedrueckt(bool rechts);
    void tempoGeklickt(int x);
    void monatBeenden();
    void hilfeGedrueckt();
    void status(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QLabel* label(const QString& name, const QRect& r, int punkte, bool fett, Qt::Alignment a);
    PictureArea* glow(const QString& name, const QString& bild, const QRect& r,
                      const QString& ordner);
    void pfeileNormal();
    void pfeilHover(bool rechts);
    void ueberTempo(int x);
    void ueberHilfe();
    void ueberMonat();
    void ruheHover();

    QImage hintergrund_;
    QImage pfeilHover_[2];  ///< highlighted arrows, left and right
    QLabel* geld_;
    QLabel* dollar_;
    QLabel* label3_;
    QLabel* label6_;
    QLabel* datumL2_;
    QLabel* label11_;
    PictureArea* pfeilLinks_;
    PictureArea* pfeilRechts_;
    PictureArea* tempoRahmen_;
    PictureArea* image10_;
    PictureArea* image11_;
    PictureArea* image12_;
    PictureArea* hilfe_;
    PictureArea* hilfeGlow_;
    PictureArea* image17_;
    PictureArea* image17Glow_;
    QTimer timer1_;
};

}  // namespace gastrolux
