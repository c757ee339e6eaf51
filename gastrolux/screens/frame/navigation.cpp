// The main screen's navigation: the menu, HideAll, the branch switch, the
// pointer poll and the online help. Everything a view needs here comes from
// its row of the view table; its special case lives in its own screen.
#include "gastrolux/city/cityview.h"
#include "gastrolux/screens/city/housepanel.h"
#include "gastrolux/screens/city/searchpanel.h"
#include "gastrolux/screens/common/viewscreen.h"
#include "gastrolux/screens/frame/mainwindow.h"
#include "gastrolux/screens/frame/menustrip.h"
#include "gastrolux/screens/frame/topbar.h"
#include "gastrolux/screens/help/textviewer.h"
#include "gastrolux/screens/session/screenhost.h"
#include "gastrolux/screens/session/session.h"

#include "glanzknopf/pmbutton.h"

#include <QCursor>
#include <QEnterEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QShortcut>

namespace gastrolux {

namespace {

const char* const kOhneFiliale = QT_TRANSLATE_NOOP(
    "gastrolux::MainWindow",
    "Um dieses Menü zu öffnen müssen Sie erst eine Filiale mieten. Dies können Sie wenn Sie in "
    "der Stadtübersicht auf den Button 'Suchen' klicken und auf 'Mieten' klicken. Mehr dazu "
    "erfahren Sie in der Hilfe");

const char* const kNurEineFiliale = QT_TRANSLATE_NOOP(
    "gastrolux::MainWindow",
    "Sie können logischerweise erst zur nächsten Filiale  scrollen, wenn Sie  mindestens 2 "
    "Filialen besitzen!");

}  // namespace

void MainWindow::menuKlick(int e) {
    // Nothing starts from the menu while a modal screen is still open.
    if (e < 0 || e >= kMenuEintraege || !sitzung_.modal().frei()) {
        return;
    }
    const auto eintrag = static_cast<MenuEintrag>(e);
    // The sound comes first, also for an entry that is then refused.
    const bool buget = eintrag == MenuEintrag::Bugetuebersicht || eintrag == MenuEintrag::Bank;
    sitzung_.host().sound(buget ? Sound::Buget : Sound::Klick);

    const std::optional<Ansicht> ziel = ansichtVonEintrag(eintrag);
    if (!ziel) {
        // "Bugetübersicht" opens the report over the current view.
        sitzung_.zeigeBericht();
    } else {
        // Any other choice ends the stop of the options view.
        sitzung_.uhrStart();
        const AnsichtZeile& zeile = ansichtZeile(*ziel);
        if (s_.FilialenAnzahl < 0 && zeile.brauchtFiliale) {
            sitzung_.host().meldung(tr(kOhneFiliale));
            return;
        }
        oeffneAnsicht(*ziel);
    }
    changeF2();
    top_->zeigeTitel(top_->titel()->text());
}

void MainWindow::oeffneAnsicht(Ansicht a) {
    const AnsichtZeile& zeile = ansichtZeile(a);
    hideAll();
    // Views that name no panel of their own show the search panel's backdrop.
    QWidget* panel = panels_[static_cast<size_t>(zeile.panel)];
    if (!panel) {
        panel = such_;
    }
    for (QWidget* p : panels_) {
        if (p && p != panel) {
            p->hide();
        }
    }
    such_->suchenKnopf()->hide();
    panel->show();
    if (zeile.haeltUhr) {
        sitzung_.uhrStopp();
    }
    s_.Ansicht = a;
    top_->titel()->setText(ansichtTitel(a));
    if (ViewScreen* seite = seiten_[static_cast<size_t>(a)]) {
        seite->zeigen();
    } else {
        leer_->show();
    }
}

void MainWindow::registriere(ViewScreen* seite) {
    seiten_[static_cast<size_t>(seite->ansicht())] = seite;
}

void MainWindow::registrierePanel(Seitenpanel p, QWidget* panel) {
    panels_[static_cast<size_t>(p)] = panel;
}

void MainWindow::registriereFenster(QWidget* fenster) {
    fenster_.push_back(fenster);
}

void MainWindow::hideAll() {
    leer_->hide();
    for (ViewScreen* seite : seiten_) {
        if (seite) {
            seite->verstecken();
        }
    }
    for (QWidget* f : fenster_) {
        f->hide();
    }
}

void MainWindow::changeF() {
    folgeFiliale(false);
}

void MainWindow::changeF2() {
    folgeFiliale(true);
}

void MainWindow::folgeFiliale(bool nachMenue) {
    if (s_.FilialenAnzahl < 0 || !ansichtZeile(s_.Ansicht).folgtFiliale) {
        return;
    }
    if (ViewScreen* seite = seiten_[static_cast<size_t>(s_.Ansicht)]) {
        seite->filialeGewechselt(nachMenue);
    }
}

void MainWindow::filialeWechseln(bool rechts) {
    if (!sitzung_.modal().frei()) {
        return;
    }
    if (s_.FilialenAnzahl < 1) {
        sitzung_.host().meldung(tr(kNurEineFiliale));
        return;
    }
    if (rechts) {
        s_.AktFiliale = s_.AktFiliale >= s_.FilialenAnzahl ? 0 : s_.AktFiliale + 1;
    } else {
        s_.AktFiliale = s_.AktFiliale <= 0 ? s_.FilialenAnzahl : s_.AktFiliale - 1;
    }
    // The name and the current view follow on the announcement (bereichGeaendert).
    sitzung_.host().geaendert(Bereich::AktFiliale);
}

void MainWindow::zeigeFilialName() {
    top_->setFilialName(s_.FilialenAnzahl < 0 ? QString() : s_.aktFiliale().Name);
}

void MainWindow::zeigerPoll(QPoint p) {
    if (p.y() > 90) {
        top_->knopfGlowsVerstecken();
    }
    if (p.x() <= 60) {
        imStreifen_ = true;
        return;
    }
    if (!top_->glowSichtbar()) {
        // A hover text goes; a line of the session's stays for its time.
        status_->setText(statusMeldung_);
    }
    if (imStreifen_ || erstePoll_) {
        menu_->verlassen();
        imStreifen_ = false;
        erstePoll_ = false;
    }
}

bool MainWindow::eventFilter(QObject* o, QEvent* e) {
    // Watches every widget's pointer events (installed on the application).
    if (o->isWidgetType()) {
        switch (e->type()) {
            case QEvent::MouseMove:
            case QEvent::Enter:
                zeigerPoll(
                    mapFromGlobal(static_cast<QSinglePointEvent*>(e)->globalPosition().toPoint()));
                break;
            case QEvent::Leave:
                zeigerPoll(mapFromGlobal(QCursor::pos()));
                break;
            default:
                break;
        }
    }
    return QWidget::eventFilter(o, e);
}

void MainWindow::onlineHilfe() {
    if (!sitzung_.modal().frei()) {
        return;
    }
    const AnsichtZeile& zeile = ansichtZeile(s_.Ansicht);
    // The city is hidden and brought back, the clock held while the help is open.
    sitzung_.zeigeText({QString::fromUtf8(zeile.hilfeThema), zeile.hilfeVersatz}, {});
}

void MainWindow::richteTastenEin() {
    // Window shortcuts: they act only while the game's window is the active
    // one, never while a modal screen holds the keyboard. A text field takes
    // the digits for itself.
    auto taste = [this](const QKeySequence& k, std::function<void()> tun) {
        connect(new QShortcut(k, this), &QShortcut::activated, this, std::move(tun));
    };
    taste(QKeySequence(Qt::Key_F1), [this] { onlineHilfe(); });
    for (int e = 0; e < kMenuEintraege; ++e) {
        const QString t = menuTaste(static_cast<MenuEintrag>(e));
        QList<QKeySequence> tasten{QKeySequence(t)};
        if (t.front().isDigit()) {
            tasten << QKeySequence(Qt::KeypadModifier | (Qt::Key_0 + t.front().digitValue()));
        }
        // A German keyboard's acute accent is a dead key; keyboards without
        // "ß" and "´" have "-" and "=" in their place.
        if (t == u"ß") {  // notr: the key's name on a German keyboard
            tasten << QKeySequence(Qt::Key_Minus);
        } else if (t == u"´") {
            tasten << QKeySequence(Qt::Key_Dead_Acute) << QKeySequence(Qt::Key_Equal);
        }
        for (const QKeySequence& k : tasten) {
            taste(k, [this, e] { menuKlick(e); });
        }
    }
}

}  // namespace gastrolux
