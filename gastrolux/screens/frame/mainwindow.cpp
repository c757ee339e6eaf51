#include "gastrolux/screens/frame/mainwindow.h"

#include "gastrolux/city/cityfile.h"
#include "gastrolux/city/cityview.h"
#include "gastrolux/model/newworld.h"
#include "gastrolux/screens/advertising/advertisingpanel.h"
#include "gastrolux/screens/advertising/advertisingscreen.h"
#include "gastrolux/screens/bank/bankpanel.h"
#include "gastrolux/screens/bank/bankscreen.h"
#include "gastrolux/screens/city/citypage.h"
#include "gastrolux/screens/city/housepanel.h"
#include "gastrolux/screens/city/searchpanel.h"
#include "gastrolux/screens/common/framedialog.h"
#include "gastrolux/screens/common/messagebox.h"
#include "gastrolux/screens/common/modal.h"
#include "gastrolux/screens/common/namedialog.h"
#include "gastrolux/screens/common/picturearea.h"
#include "gastrolux/screens/common/pictures.h"
#include "gastrolux/screens/common/screencontext.h"
#include "gastrolux/screens/common/soundplayer.h"
#include "gastrolux/screens/frame/menustrip.h"
#include "gastrolux/screens/frame/screenhost.h"
#include "gastrolux/screens/frame/topbar.h"
#include "gastrolux/screens/furnishing/furniturelistscreen.h"
#include "gastrolux/screens/furnishing/shoppanel.h"
#include "gastrolux/screens/menu/menuscreen.h"
#include "gastrolux/screens/options/optionsscreen.h"
#include "gastrolux/screens/overview/overviewscreen.h"
#include "gastrolux/screens/report/monthlyreportdialog.h"
#include "gastrolux/screens/staff/labourmarketscreen.h"
#include "gastrolux/screens/staff/staffscreen.h"
#include "gastrolux/screens/title/welcomescreen.h"
#include "gastrolux/screens/trends/trendsscreen.h"
#include "gastrolux/screens/warehouses/warehousescreen.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

#include <cstdlib>

namespace gastrolux {

namespace {

constexpr QRect kMitte{61, 88, 559, 480};

}  // namespace

MainWindow::MainWindow(GameState& s, RandomSource& rnd, const QString& ordner, QWidget* parent)
    : QWidget(parent), s_(s), rnd_(rnd), ordner_(ordner) {
    setObjectName(QStringLiteral("Form1"));
    setFixedSize(800, 600);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);

    host_ = std::make_unique<ScreenHost>(*this);
    uhr_ = std::make_unique<Spieluhr>(s_, *host_, rnd_, bank_, bericht_);
    modal_ = std::make_unique<ModalRunner>(s_, *host_);
    aktualisierung_ = std::make_unique<Aktualisierung>();
    kontext_ = std::unique_ptr<ScreenContext>(
        new ScreenContext{s_, *host_, rnd_, bank_, *modal_, *aktualisierung_, ordner_});
    beenden_ = [] {
        // Ends at once, without saving and without asking the other screens.
        std::_Exit(0);
    };
    sounds_ = new SoundPlayer(ordner_, this);
    baueRahmen();
    erzeugeDialoge();
    erzeugeAnsichten();

    timer2_.setObjectName(QStringLiteral("Timer2"));
    connect(&timer2_, &QTimer::timeout, this, &MainWindow::tick);
    // Moves over children that do not follow the pointer themselves come up
    // to the frame, where the pointer poll sees them.
    setMouseTracking(true);
}

MainWindow::~MainWindow() {
    // The money label dies with this window; the state lives on.
    s_.setGeldListener({});
}

void MainWindow::baueRahmen() {
    menu_ = new MenuStrip(ordner_, this);
    menu_->move(0, 0);
    connect(menu_, &MenuStrip::eintragGeklickt, this, &MainWindow::menuKlick);
    connect(menu_, &MenuStrip::status, this, &MainWindow::setzeStatus);

    mitte_ = new PictureArea(this, QStringLiteral("Picture1"));
    mitte_->setGeometry(kMitte);
    mitte_->setBild(ladeBild(ordner_, QStringLiteral("content.png"), kMitte.size()));
    mitte_->hide();
    auto* leer = new PictureArea(this, QStringLiteral("LeereAnsicht"));
    leer->setGeometry(kMitte);
    leer->setBild(mitte_->bild());
    leer->hide();
    leer_ = leer;

    stadt_ = new CityView(s_, this);
    stadt_->move(kMitte.topLeft());
    stadt_->hide();
    modal_->setStadt(stadt_);
    connect(stadt_, &CityView::beendenAngefordert, this, &MainWindow::beenden);
    meldungsBox_ = std::make_unique<MessageBox>(this, s_, *modal_, stadt_, mitte_);
    // Verlauf: the report's charts read the history the state keeps.
    berichtFlow_ = std::make_unique<ReportFlow>(this, *modal_, bericht_, ordner_, s_);

    top_ = new TopBar(ordner_, this);
    top_->move(60, 0);
    connect(top_, &TopBar::pfeilGedrueckt, this, &MainWindow::filialeWechseln);
    connect(top_, &TopBar::tempoGeklickt, this, &MainWindow::tempoKlick);
    connect(top_, &TopBar::monatBeenden, this, &MainWindow::monatBeenden);
    connect(top_, &TopBar::hilfeGedrueckt, this, &MainWindow::onlineHilfe);
    connect(top_, &TopBar::status, this, &MainWindow::setzeStatus);
    top_->setGeld(s_.geldText());
    connect(aktualisierung_.get(), &Aktualisierung::geaendert, this, [this](Bereich b) {
        if (b == Bereich::Datum) {
            top_->setDatum(datumText(s_.Datum));
        } else if (b == Bereich::Tempo) {
            top_->setTempo(uhr_->tempo());
            timer2_.setInterval(uhr_->tempo().intervall);
        }
    });
    s_.setGeldListener([this](const QString& text) { top_->setGeld(text); });

    unten_ = new PictureArea(this, QStringLiteral("Picture3"));
    unten_->setGeometry(60, 568, 560, 32);
    unten_->setBild(ladeBild(ordner_, QStringLiteral("bottombar.png"), {560, 32}));
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("Status"));
    status_->setTextFormat(Qt::PlainText);
    status_->setGeometry(60, 568, 560, 30);
    status_->setAlignment(Qt::AlignCenter);
    status_->setFont(comicFont(10, true));
    QPalette sp = status_->palette();
    sp.setColor(QPalette::WindowText, kGelb);
    status_->setPalette(sp);

    rechts_ = new QWidget(this);
    rechts_->setObjectName(QStringLiteral("Picture2"));
    rechts_->setGeometry(620, 0, 207, 600);
    haus_ = new HousePanel(s_, *host_, ordner_, rechts_);
    haus_->setStadt(stadt_);
    such_ = new SearchPanel(ordner_, rechts_);
    connect(such_, &SearchPanel::suchen, this, [this] {
        // With nothing on offer the search panel stays: there is no house to show.
        if (haus_->suchen()) {
            such_->hinweisWeg();
            such_->hide();
        }
    });
    connect(haus_, &HousePanel::filialeEroeffnet, this, &MainWindow::zeigeFilialName);
    connect(haus_, &HousePanel::fertig, this, [this] {
        such_->show();
        stadt_->redraw();
    });
}

void MainWindow::erzeugeDialoge() {
    form3_ = new NameDialog(NameDialog::Art::Restaurant, this);
    form11_ = new NameDialog(NameDialog::Art::Lager, this);
    NamensDialoge d;
    d.restaurantName = [this](const QString& vorschlag) -> std::optional<QString> {
        form3_->vorschlagen(vorschlag);
        // The map stays hidden until the rent or purchase is done.
        if (modal_->ausfuehren(*form3_, {.stadtVerstecken = false}) != QDialog::Accepted) {
            return std::nullopt;
        }
        return form3_->name();
    };
    d.lagerName = [this](const QString& vorschlag) {
        form11_->vorschlagen(vorschlag);
        modal_->ausfuehren(*form11_, {.stadtVerstecken = false});
        return form11_->name();
    };
    haus_->setDialoge(std::move(d));
    willkommen_ = new WelcomeScreen(ordner_, this);
    textFenster_ = new TextViewer(ordner_, this);
    // The welcome screen stays open behind the tutorial.
    connect(willkommen_, &WelcomeScreen::tutorialGewuenscht, this,
            [this] { zeigeText(TextAnfrage::tutorial(), {.stadtVerstecken = false}); });
}

void MainWindow::erzeugeAnsichten() {
    registrierePanel(Seitenpanel::SucheMitKnopf, such_);
    registrierePanel(Seitenpanel::SucheOhneKnopf, such_);
    stadtSeite_ = std::make_unique<CityPage>(s_, *stadt_, *such_, *haus_);
    registriere(stadtSeite_.get());
    registriere(new OptionsScreen(*kontext_, *this, this));
    registriereFenster(form3_);
    registriereFenster(form11_);
    registriere(new MenuScreen(*kontext_, this));
    registriere(new TrendsScreen(*kontext_, this));
    registriere(new AdvertisingScreen(*kontext_, this));
    registrierePanel(Seitenpanel::Werbeverlauf, new AdvertisingPanel(*kontext_, rechts_));
    auto* bank = new BankScreen(*kontext_, this, rechts_);
    registriere(bank);
    registrierePanel(Seitenpanel::Bank, bank->panel());
    registrierePanel(Seitenpanel::Laden, new ShopPanel(*kontext_, rechts_));
    registriere(new FurnitureListScreen(*kontext_, this));
    registriere(new WarehouseScreen(*kontext_, this));
    registriere(new LabourMarketScreen(*kontext_, this));
    registriere(new StaffScreen(*kontext_, this));
    registriere(new OverviewScreen(*kontext_, this));
}

bool MainWindow::neuesSpiel(const std::function<void(int)>& fortschritt, QString& fehler) {
    NewWorldHooks hooks;
    hooks.fortschritt = fortschritt;
    hooks.stadtErzeugen = [this](GameState& s, QString& grund) {
        return stadt_->ladeBilder(ordner_, grund) && erzeugeStadt(s, ordner_, grund);
    };
    if (!setupNewWorld(s_, rnd_, hooks, &fehler)) {
        return false;
    }
    // The labels' normal colour is the one "Als Filiale" starts with.
    s_.HoverFarbe = haus_->normalFarbe().rgba();
    top_->setTempo(uhr_->tempo());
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
    setzeStatus(QStringLiteral("Willkommen beim Gastrolux"));
    top_->titel()->setText(QStringLiteral("Stadtübersicht"));
    top_->titel()->move(TopBar::kTitelZiel - TopBar::kTitelSchritt, top_->titel()->y());
    timer2_.start(uhr_->tempo().intervall);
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
    const int r =
        modal_->ausfuehren(*willkommen_, {.stadtVerstecken = false, .uhr = UhrDanach::Starten});
    if (r == QDialog::Accepted) {
        stadtZeigen();
    }
}

void MainWindow::stadtZeigen() {
    if (s_.Ansicht == Ansicht::Stadt) {
        stadt_->zeigen();
    }
}

void MainWindow::setzeStatus(const QString& text) {
    status_->setText(text);
}

void MainWindow::uhrStopp() {
    timer2_.stop();
}

void MainWindow::uhrStart() {
    // A running clock keeps its countdown: QTimer::start would begin the day anew.
    if (!timer2_.isActive()) {
        timer2_.start(uhr_->tempo().intervall);
    }
}

bool MainWindow::uhrLaeuft() const {
    return timer2_.isActive();
}

void MainWindow::tick() {
    uhr_->tick();
}

void MainWindow::tempoKlick(int x) {
    uhr_->tempoKlick(x);
}

void MainWindow::monatBeenden() {
    uhr_->monatBeenden();
}

void MainWindow::zeigeMeldung(const QString& text) {
    meldungsBox_->zeige(text);
}

void MainWindow::zeigeBericht() {
    berichtFlow_->zeigeBericht();
}

void MainWindow::zeigeMonatsberichtNachAbrechnung() {
    // The settlement has hidden the map; let that reach the screen first.
    QCoreApplication::processEvents();
    berichtFlow_->zeigeBericht();
}

void MainWindow::beenden() {
    if (beenden_) {
        beenden_();
    }
}

}  // namespace gastrolux
