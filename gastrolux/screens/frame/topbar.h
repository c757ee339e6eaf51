// The main screen's top bar: money, branch arrows and name, the sliding view
// title, the date, the speed bar, the help button and "Monat beenden".
#pragma once

#include "gastrolux/sim/clock.h"

#include "ui_topbar.h"

#include <QImage>
#include <QTimer>
#include <QWidget>
#include <memory>

class QLabel;

namespace gastrolux {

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
    void glowsVerstecken();
    /// Only the glows of the help button and "Monat beenden" (pointer below the bar).
    void knopfGlowsVerstecken();
    bool glowSichtbar() const;
    bool hilfeGlowSichtbar() const;
    bool monatGlowSichtbar() const;

    QLabel* geld() const { return ui_->Geld; }
    QLabel* filialName() const { return ui_->Label3; }
    QLabel* titel() const { return ui_->Label6; }
    QLabel* datum() const { return ui_->DatumL2; }
    QLabel* tempoText() const { return ui_->Label11; }
    PictureArea* fuellung() const { return ui_->Image10; }
    PictureArea* vorschau() const { return ui_->Image11; }
    PictureArea* tempoFlaeche() const { return ui_->Image12; }
    PictureArea* pfeil(bool rechts) const { return rechts ? ui_->PfeilRechts : ui_->PfeilLinks; }
    PictureArea* hilfeKnopf() const { return ui_->Image16; }
    PictureArea* monatKnopf() const { return ui_->Image17; }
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
    void pfeileNormal();
    void pfeilHover(bool rechts);
    void ueberTempo(int x);
    void ueberHilfe();
    void ueberMonat();
    void ruheHover();

    std::unique_ptr<Ui::TopBar> ui_;
    QImage hintergrund_;
    QImage pfeilHover_[2];  ///< highlighted arrows, left and right
    QTimer timer1_;
};

}  // namespace gastrolux
