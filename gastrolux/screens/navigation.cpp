// The main screen's navigation: the menu, branch switching, the pointer poll
// and the online help entry.
#include "gastrolux/city/cityview.h"
#include "gastrolux/screens/gamehost.h"
#include "gastrolux/screens/housepanel.h"
#include "gastrolux/screens/mainwindow.h"
#include "gastrolux/screens/menustrip.h"
#include "gastrolux/screens/searchpanel.h"
#include "gastrolux/screens/topbar.h"

#include "glanzknopf/pmbutton.h"

#include <QLabel>

#include <array>

namespace gastrolux {

namespace {

enum Eintrag {
    kStadt = 0,
    kArbeitsmarkt,
    kPersonal,
    kEinrichtung,
    kSpeisekarte,
    kLager,
    kTrends,
    kBuget,
    kFilialen,
    kWerbung,
    kBank,
    kOptionen,
};

struct Ansicht {
    const char* name;   ///< the view name (Ansicht)
    const char* titel;  ///< the top bar's title
};

// Entry 7, "Bugetübersicht", changes neither view nor title.
const std::array<Ansicht, MenuStrip::kEintraege> kAnsichten{{
    {"Stadt", "Stadtübersicht"},
    {"Arbeitsmarkt", "Arbeitsmarkt"},
    {"Angestellte", "Angestellte"},
    {"Einrichtung", "Einrichtung"},
    {"Speisekarte", "Speisekarte"},
    {"Lagerzuteilung", "Lagerzuteilung"},
    {"Trends", "Trends"},
    {nullptr, nullptr},
    {"Filialenübersicht", "Filialenübersicht"},
    {"Werbung", "Werbung"},
    {"Bank/Aktien", "Bank/Aktien"},
    {"Optionen", "Optionen"},
}};

const char* const kOhneFiliale =
    "Um dieses Menü zu öffnen müssen Sie erst eine Filiale mieten. Dies können Sie wenn Sie in "
    "der Stadtübersicht auf den Button 'Suchen' klicken und auf 'Mieten' klicken. Mehr dazu "
    "erfahren Sie in der Hilfe";

const char* const kNurEineFiliale =
    "Sie können logischerweise erst zur nächsten Filiale  scrollen, wenn Sie  mindestens 2 "
    "Filialen besitzen!";

}  // namespace

void MainWindow::menuKlick(int e) {
    if (e < 0 || e >= MenuStrip::kEintraege) {
        return;
    }
    // The sound comes first, also for an entry that is then refused.
    host_->sound(e == kBuget || e == kBank ? Sound::Buget : Sound::Klick);

    if (e == kBuget) {
        zeigeBericht();
    } else {
        // Any other choice ends the stop of the options view.
        uhrStart();
        const bool ohneFiliale = s_.FilialenAnzahl < 0;
        if (ohneFiliale && e != kStadt && e != kOptionen) {
            host_->meldung(QString::fromUtf8(kOhneFiliale));
            return;
        }
        hideAll();
        such_->show();
        such_->suchenKnopf()->hide();
        s_.Ansicht = QString::fromUtf8(kAnsichten[e].name);
        top_->titel()->setText(QString::fromUtf8(kAnsichten[e].titel));
        if (e == kStadt) {
            such_->suchenKnopf()->show();
            stadt_->zeige();
        } else if (e == kOptionen) {
            // The clock stands still while the options are the current view.
            uhrStopp();
            leer_->show();
        } else {
            // The business screens come with their own parts; until then the
            // view is the empty content area.
            leer_->show();
        }
    }
    changeF2();
    top_->zeigeTitel(top_->titel()->text());
}

void MainWindow::hideAll() {
    leer_->hide();
    stadt_->verstecke();
}

void MainWindow::changeF() {
    if (s_.FilialenAnzahl < 0) {
        return;
    }
    if (s_.Ansicht == QLatin1String("Stadt")) {
        haus_->showHaus(s_.aktFiliale().HausNr);
    }
}

void MainWindow::changeF2() {
    // The views that follow the current branch (furniture, overview, staff,
    // menu) refresh here once their screens exist; the city keeps its place.
}

void MainWindow::filialeWechseln(bool rechts) {
    if (s_.FilialenAnzahl < 1) {
        host_->meldung(QString::fromUtf8(kNurEineFiliale));
        return;
    }
    if (rechts) {
        s_.AktFiliale = s_.AktFiliale >= s_.FilialenAnzahl ? 0 : s_.AktFiliale + 1;
    } else {
        s_.AktFiliale = s_.AktFiliale <= 0 ? s_.FilialenAnzahl : s_.AktFiliale - 1;
    }
    zeigeFilialName();
    changeF();
}

void MainWindow::zeigeFilialName() {
    top_->setFilialName(s_.FilialenAnzahl < 0 ? QString() : s_.aktFiliale().Name);
}

void MainWindow::zeigerPoll(QPoint p) {
    if (p.y() > 90) {
        top_->versteckeKnopfGlows();
    }
    if (p.x() <= 60) {
        imStreifen_ = true;
        return;
    }
    if (!top_->glowSichtbar()) {
        status_->clear();
    }
    if (imStreifen_ || erstePoll_) {
        menu_->verlassen();
        imStreifen_ = false;
        erstePoll_ = false;
    }
}

void MainWindow::onlineHilfe() {
    host_->meldung(QStringLiteral(
        "Die Onlinehilfe kann im Spiel noch nicht angezeigt werden. Sie folgt mit der nächsten "
        "Version des Gastrolux."));
}

}  // namespace gastrolux
