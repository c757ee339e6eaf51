#include "gastrolux/screens/frame/mainwindow.h"

#include "gastrolux/city/cityfile.h"
#include "gastrolux/city/cityview.h"
#include "gastrolux/model/gamestate.h"
#include "gastrolux/model/newworld.h"
#include "gastrolux/screens/advertising/advertisingpanel.h"
#include "gastrolux/screens/advertising/advertisingscreen.h"
#include "gastrolux/screens/bank/bankpanel.h"
#include "gastrolux/screens/bank/bankscreen.h"
#include "gastrolux/screens/city/citypage.h"
#include "gastrolux/screens/city/housepanel.h"
#include "gastrolux/screens/city/searchpanel.h"
#include "gastrolux/screens/common/framedialog.h"
#include "gastrolux/screens/common/modal.h"
#include "gastrolux/screens/common/namedialog.h"
#include "gastrolux/screens/common/picturearea.h"
#include "gastrolux/screens/common/pictures.h"
#include "gastrolux/screens/common/screencontext.h"
#include "gastrolux/screens/frame/menustrip.h"
#include "gastrolux/screens/frame/topbar.h"
#include "gastrolux/screens/furnishing/furniturelistscreen.h"
#include "gastrolux/screens/furnishing/shoppanel.h"
#include "gastrolux/screens/help/textviewer.h"
#include "gastrolux/screens/menu/menuscreen.h"
#include "gastrolux/screens/options/optionsscreen.h"
#include "gastrolux/screens/overview/overviewscreen.h"
#include "gastrolux/screens/session/session.h"
#include "gastrolux/screens/staff/labourmarketscreen.h"
#include "gastrolux/screens/staff/staffscreen.h"
#include "gastrolux/screens/title/welcomescreen.h"
#include "gastrolux/screens/trends/trendsscreen.h"
#include "gastrolux/screens/warehouses/warehousescreen.h"
#include "gastrolux/sim/clock.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPointer>
#include <QTimer>

namespace gastrolux {

namespace {

constexpr QRect kMitte{61, 88, 559, 480};

}  // namespace

MainWindow::MainWindow(Session& sitzung, QWidget* parent)
    : QWidget(parent), sitzung_(sitzung), s_(sitzung.state()) {
    setObjectName(QStringLiteral("Form1"));
    setFixedSize(800, 600);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);

    baueRahmen();
    erzeugeDialoge();
    erzeugeAnsichten();
    connect(&sitzung_.aktualisierung(), &Aktualisierung::geaendert, this,
            &MainWindow::bereichGeaendert);
    connect(&sitzung_, &Session::status, this, &MainWindow::setzeStatus);
    richteTastenEin();
    // The keyboard comes back to the game's window once the last modal screen
    // is closed: without a window manager nothing else gives it back, and the
    // keys would reach no window, or the city view with its Esc.
    sitzung_.modal().nachSchliessen([fenster = QPointer<MainWindow>(this)] {
        if (fenster && fenster->isVisible() && fenster->sitzung_.modal().frei()) {
            fenster->window()->activateWindow();
        }
    });
    // Moves over children that do not follow the pointer themselves come up
    // to the frame, where the pointer poll sees them.
    setMouseTracking(true);
}

MainWindow::~MainWindow() {
    qApp->removeEventFilter(this);
}

void MainWindow::bereichGeaendert(Bereich b) {
    switch (b) {
        case Bereich::Datum:
            top_->setDatum(datumText(s_.Datum));
            break;
        case Bereich::Tempo:
            top_->setTempo(sitzung_.uhr().tempo());
            break;
        case Bereich::Geld:
            top_->setGeld(s_.geldText());
            break;
        case Bereich::Filialen:
            zeigeFilialName();
            // A chain that has a branch (a loaded one, too) needs no first hint.
            if (s_.FilialenAnzahl >= 0) {
                such_->hinweisWeg();
            }
            break;
        case Bereich::AktFiliale:
            zeigeFilialName();
            changeF();
            break;
        case Bereich::Haeuser:
            stadt_->redraw();
            break;
        default:
            break;
    }
}

void MainWindow::baueRahmen() {
    const QString& ordner = sitzung_.ordner();
    menu_ = new MenuStrip(ordner, this);
    menu_->move(0, 0);
    connect(menu_, &MenuStrip::eintragGeklickt, this, &MainWindow::menuKlick);
    connect(menu_, &MenuStrip::status, this, &MainWindow::setzeStatus);

    mitte_ = new PictureArea(this, QStringLiteral("Picture1"));
    mitte_->setGeometry(kMitte);
    mitte_->setBild(ladeBild(ordner, QStringLiteral("content.png"), kMitte.size()));
    mitte_->hide();
    auto* leer = new PictureArea(this, QStringLiteral("LeereAnsicht"));
    leer->setGeometry(kMitte);
    leer->setBild(mitte_->bild());
    leer->hide();
    leer_ = leer;

    stadt_ = new CityView(s_, this);
    stadt_->move(kMitte.topLeft());
    stadt_->hide();
    connect(stadt_, &CityView::beendenAngefordert, &sitzung_, &Session::beenden);
    sitzung_.zeigeIn(this, stadt_, mitte_);

    top_ = new TopBar(ordner, this);
    top_->move(60, 0);
    connect(top_, &TopBar::pfeilGedrueckt, this, &MainWindow::filialeWechseln);
    connect(top_, &TopBar::tempoGeklickt, this, [this](int x) {
        if (sitzung_.modal().frei()) {
            sitzung_.uhr().tempoKlick(x);
        }
    });
    connect(top_, &TopBar::monatBeenden, this, [this] {
        if (sitzung_.modal().frei()) {
            sitzung_.uhr().monatBeenden();
        }
    });
    connect(top_, &TopBar::hilfeGedrueckt, this, &MainWindow::onlineHilfe);
    connect(top_, &TopBar::status, this, &MainWindow::setzeStatus);
    top_->setGeld(s_.geldText());

    unten_ = new PictureArea(this, QStringLiteral("Picture3"));
    unten_->setGeometry(60, 568, 560, 32);
    unten_->setBild(ladeBild(ordner, QStringLiteral("bottombar.png"), {560, 32}));
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("Status"));
    status_->setTextFormat(Qt::PlainText);
    status_->setGeometry(60, 568, 560, 30);
    status_->setAlignment(Qt::AlignCenter);
    status_->setFont(comicFont(10, true));
    QPalette sp = status_->palette();
    sp.setColor(QPalette::WindowText, kGelb);
    status_->setPalette(sp);
    statusHalt_ = new QTimer(this);
    statusHalt_->setSingleShot(true);
    connect(statusHalt_, &QTimer::timeout, this, [this] {
        if (status_->text() == statusMeldung_) {
            status_->clear();
        }
        statusMeldung_.clear();
    });
    connect(&sitzung_, &Session::status, this, &MainWindow::meldeStatus);

    rechts_ = new QWidget(this);
    rechts_->setObjectName(QStringLiteral("Picture2"));
    rechts_->setGeometry(620, 0, 207, 600);
    haus_ = new HousePanel(sitzung_.kontext(), rechts_);
    haus_->setStadt(stadt_);
    such_ = new SearchPanel(ordner, rechts_);
    connect(such_, &SearchPanel::suchen, this, [this] {
        // With nothing on offer the search panel stays: there is no house to show.
        if (haus_->suchen()) {
            such_->hinweisWeg();
            such_->hide();
        }
    });
    // The offer is done with: the search panel takes its place again.
    connect(haus_, &HousePanel::fertig, such_, &QWidget::show);
}

void MainWindow::erzeugeDialoge() {
    form3_ = new NameDialog(NameDialog::Art::Restaurant, this);
    form11_ = new NameDialog(NameDialog::Art::Lager, this);
    NamensDialoge d;
    d.restaurantName = [this](const QString& vorschlag) -> std::optional<QString> {
        form3_->vorschlagen(vorschlag);
        // The map stays hidden until the rent or purchase is done.
        if (sitzung_.modal().ausfuehren(*form3_, {.stadtVerstecken = false}) != QDialog::Accepted) {
            return std::nullopt;
        }
        return form3_->name();
    };
    d.lagerName = [this](const QString& vorschlag) {
        form11_->vorschlagen(vorschlag);
        sitzung_.modal().ausfuehren(*form11_, {.stadtVerstecken = false});
        return form11_->name();
    };
    haus_->setDialoge(std::move(d));
    willkommen_ = new WelcomeScreen(sitzung_.ordner(), this);
    // The welcome screen stays open behind the tutorial.
    connect(willkommen_, &WelcomeScreen::tutorialGewuenscht, this,
            [this] { sitzung_.zeigeText(TextAnfrage::tutorial(), {.stadtVerstecken = false}); });
}

void MainWindow::erzeugeAnsichten() {
    registrierePanel(Seitenpanel::SucheMitKnopf, such_);
    registrierePanel(Seitenpanel::SucheOhneKnopf, such_);
    stadtSeite_ = std::make_unique<CityPage>(s_, *stadt_, *such_, *haus_);
    registriere(stadtSeite_.get());
    registriere(new OptionsScreen(sitzung_, this));
    registriereFenster(form3_);
    registriereFenster(form11_);
    registriere(new MenuScreen(sitzung_.kontext(), this));
    registriere(new TrendsScreen(sitzung_.kontext(), this));
    registriere(new AdvertisingScreen(sitzung_.kontext(), this));
    registrierePanel(Seitenpanel::Werbeverlauf, new AdvertisingPanel(sitzung_.kontext(), rechts_));
    auto* bank = new BankScreen(sitzung_.kontext(), this, rechts_);
    registriere(bank);
    registrierePanel(Seitenpanel::Bank, bank->panel());
    registrierePanel(Seitenpanel::Laden, new ShopPanel(sitzung_.kontext(), rechts_));
    registriere(new FurnitureListScreen(sitzung_.kontext(), this));
    registriere(new WarehouseScreen(sitzung_.kontext(), this));
    registriere(new LabourMarketScreen(sitzung_.kontext(), this));
    registriere(new StaffScreen(sitzung_.kontext(), this));
    registriere(new OverviewScreen(sitzung_.kontext(), this));
}

bool MainWindow::neuesSpiel(const std::function<void(int)>& fortschritt, QString& fehler) {
    NewWorldHooks hooks;
    hooks.fortschritt = fortschritt;
    hooks.stadtErzeugen = [this](GameState& s, QString& grund) {
        return stadt_->ladeBilder(sitzung_.ordner(), grund) &&
               erzeugeStadt(s, sitzung_.ordner(), grund);
    };
    if (!setupNewWorld(s_, sitzung_.rnd(), hooks, &fehler)) {
        return false;
    }
    // The labels' normal colour is the one "Als Filiale" starts with.
    s_.HoverFarbe = haus_->normalFarbe().rgba();
    top_->setTempo(sitzung_.uhr().tempo());
    top_->setDatum(datumText(s_.Datum));
    top_->setFilialName({});
    // The remaining screens were created with the frame; the bar still walks
    // its steps so the player sees the setup finish.
    for (int k :
         {55, 60, 65, 70, 80, 85, 90, 95, 100, 105, 110, 120, 130, 140, 150, 170, 180, 190, 200}) {
        if (fortschritt) {
            fortschritt(k);
        }
    }
    setzeStatus(tr("Willkommen beim Gastrolux"));
    top_->titel()->setText(tr("Stadtübersicht"));
    top_->titel()->move(TopBar::kTitelZiel - TopBar::kTitelSchritt, top_->titel()->y());
    sitzung_.uhrStart();
    qApp->installEventFilter(this);
    // One look right away, as a poll would take it: the status line empties
    // unless the pointer rests on the strip.
    QTimer::singleShot(10, this, [this] { zeigerPoll(mapFromGlobal(QCursor::pos())); });
    return true;
}

void MainWindow::begruessen() {
    // Shown once and hidden again so the map is composed before the player
    // first sees it.
    stadt_->zeigen();
    stadt_->verstecken();
    const int r = sitzung_.modal().ausfuehren(
        *willkommen_, {.stadtVerstecken = false, .uhr = UhrDanach::Starten});
    if (r == QDialog::Accepted) {
        sitzung_.stadtZeigen();
    }
}

void MainWindow::setzeStatus(const QString& text) {
    status_->setText(text);
}

void MainWindow::meldeStatus(const QString& text) {
    // One line: a long reason is cut at the end rather than at both sides.
    statusMeldung_ = status_->fontMetrics().elidedText(text, Qt::ElideRight, status_->width() - 8);
    status_->setText(statusMeldung_);
    statusHalt_->start(kMeldungMs);
}

}  // namespace gastrolux
