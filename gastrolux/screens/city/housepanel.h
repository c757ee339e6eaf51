// The house panel: the data of the house on offer that is shown, the usage
// choice "Als Filiale" / "Als Lager", paging, renting and buying.
#pragma once

#include "gastrolux/model/rules_property.h"

#include "ui_housepanel.h"

#include <QImage>
#include <QWidget>
#include <memory>

namespace gastrolux {

class CityView;
class PictureArea;
struct ScreenContext;

class HousePanel : public QWidget {
    Q_OBJECT

public:
    HousePanel(ScreenContext& k, QWidget* parent = nullptr);

    /// The city view that ShowHaus scrolls.
    void setStadt(CityView* stadt) { stadt_ = stadt; }
    /// The name dialogs renting and buying open.
    void setDialoge(NamensDialoge d) { dialoge_ = std::move(d); }

    /// "Suchen": false (after the rules' notice) when no house is on offer.
    bool suchen();
    /// An arrow: the previous or next offer, wrapping around.
    void blaettern(bool vorwaerts);
    /// A click on a tick box or label of the usage choice.
    void waehleNutzung(bool alsLager);
    /// "Filiale mieten" / "Filiale kaufen" under the current usage choice.
    HausErgebnis mieten();
    HausErgebnis kaufen();
    /// Fills the panel from house h with the full prices and scrolls the map to it.
    void showHaus(int h);

    Angebote& angebote() { return angebote_; }
    /// The labels' normal colour at the start of a game (HoverFarbe).
    QColor normalFarbe() const;

    QLabel* groesse() const { return ui_->Label15; }
    QLabel* kunden() const { return ui_->Label16; }
    QLabel* miete() const { return ui_->Label17; }
    QLabel* kaufpreis() const { return ui_->Label18; }
    QLabel* nutzungLabel(bool alsLager) const { return alsLager ? ui_->Label21 : ui_->Label20; }
    PictureArea* haken(bool alsLager) const { return alsLager ? lagerHaken_ : filialHaken_; }
    PictureArea* pfeil(bool rechts) const { return rechts ? pfeilRechts_ : pfeilLinks_; }
    Glanzknopf::pmbutton* mietenKnopf() const { return ui_->Mieten; }
    Glanzknopf::pmbutton* kaufenKnopf() const { return ui_->Kaufen; }

signals:
    /// A rent or buy is done: the search panel comes back over this one.
    void fertig();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void zeigeNutzung();
    void schreibePreise(bool alsLager);
    void labelHover(bool alsLager);
    void pfeilHover(bool rechts);
    void ruhe();
    void nachAktion(HausErgebnis e);
    void stadtZeigen();

    std::unique_ptr<Ui::HousePanel> ui_;
    GameState& s_;
    GameHost& host_;
    CityView* stadt_ = nullptr;
    NamensDialoge dialoge_;
    Angebote angebote_;
    QImage hintergrund_;
    QImage pfeilBilder_[2][2];  ///< [rechts][hervorgehoben]
    QImage hakenBilder_[2];     ///< [gesetzt]
    PictureArea* filialHaken_;
    PictureArea* lagerHaken_;
    PictureArea* pfeilLinks_;
    PictureArea* pfeilRechts_;
};

}  // namespace gastrolux
