// The game's message box and the darkened screen copy behind it.
#include "gastrolux/screens/common/messagebox.h"

#include "gastrolux/screens/common/dialogkeys.h"
#include "gastrolux/screens/common/modal.h"
#include "gastrolux/screens/common/pictures.h"

#include "gastrolux/city/cityview.h"
#include "gastrolux/screens/common/style.h"

#include "glanzknopf/pmbutton.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace gastrolux {

QImage bildschirmInhalt(QWidget* fenster, const QRect& r) {
    QPixmap bild = fenster->grab(r);
    const QPoint ursprung = fenster->mapToGlobal(r.topLeft());
    const QRect bereich(ursprung, r.size());
    QList<QWidget*> darueber;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w != fenster->window() && w->isVisible() && !w->isMinimized() &&
            QRect(w->mapToGlobal(QPoint()), w->size()).intersects(bereich)) {
            darueber << w;
        }
    }
    // Modal windows lie over the others, the one that is active on top.
    const auto ebene = [](QWidget* w) {
        return (w->isModal() ? 1 : 0) + (w == QApplication::activeModalWidget() ? 1 : 0);
    };
    std::stable_sort(darueber.begin(), darueber.end(),
                     [&](QWidget* a, QWidget* b) { return ebene(a) < ebene(b); });
    QPainter p(&bild);
    for (QWidget* w : darueber) {
        p.drawPixmap(w->mapToGlobal(QPoint()) - ursprung, w->grab());
    }
    p.end();
    return bild.toImage();
}

void dunkleAb(QImage& bild, int staerke) {
    if (bild.format() != QImage::Format_RGB888) {
        bild = bild.convertToFormat(QImage::Format_RGB888);
    }
    std::array<uchar, 256> tabelle{};
    for (int c = 0; c < 256; ++c) {
        tabelle[c] = static_cast<uchar>(staerke * c / 255);
    }
    const int bytes = bild.width() * 3;  // rows are padded; the padding stays as it is
    for (int y = 0; y < bild.height(); ++y) {
        uchar* zeile = bild.scanLine(y);
        for (int i = 0; i < bytes; ++i) {
            zeile[i] = tabelle[zeile[i]];
        }
    }
}

namespace {

/// One pass of a box blur along `n` values `schritt` bytes apart, per channel.
void verwischeLinie(uchar* start, int n, int schritt, int radius, std::vector<int>& puffer) {
    const int breite = 2 * radius + 1;
    for (int kanal = 0; kanal < 3; ++kanal) {
        puffer.assign(size_t(n), 0);
        auto wert = [&](int i) { return int(start[std::clamp(i, 0, n - 1) * schritt + kanal]); };
        int summe = 0;
        for (int i = -radius; i <= radius; ++i) {
            summe += wert(i);
        }
        for (int i = 0; i < n; ++i) {
            puffer[size_t(i)] = summe;
            summe += wert(i + radius + 1) - wert(i - radius);
        }
        for (int i = 0; i < n; ++i) {
            // Rounded to the nearest: an even area keeps its value exactly.
            start[i * schritt + kanal] =
                static_cast<uchar>((puffer[size_t(i)] + breite / 2) / breite);
        }
    }
}

}  // namespace

void verwische(QImage& bild, int radius) {
    if (bild.format() != QImage::Format_RGB888) {
        bild = bild.convertToFormat(QImage::Format_RGB888);
    }
    if (radius <= 0 || bild.isNull()) {
        return;
    }
    std::vector<int> puffer;
    const auto zeilenAbstand = static_cast<int>(bild.bytesPerLine());
    for (int durchgang = 0; durchgang < 3; ++durchgang) {
        for (int y = 0; y < bild.height(); ++y) {
            verwischeLinie(bild.scanLine(y), bild.width(), 3, radius, puffer);
        }
        uchar* oben = bild.bits();
        for (int x = 0; x < bild.width(); ++x) {
            verwischeLinie(oben + 3 * x, bild.height(), zeilenAbstand, radius, puffer);
        }
    }
}

MessageBoxDialog::MessageBoxDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    ui_ = std::make_unique<Ui::MessageBoxDialog>();
    ui_->setupUi(this);
    genaueSchriften(this);
    setFixedSize(kGroesse);
    setModal(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(ui_->OK, &Glanzknopf::pmbutton::Click, this, &QDialog::accept);
}

void MessageBoxDialog::setzeText(const QString& text) {
    ui_->Label1->setText(text);
}

QString MessageBoxDialog::text() const {
    return ui_->Label1->text();
}

void MessageBoxDialog::setzeHintergrund(const QImage& bild) {
    hintergrund_ = bild;
    update();
}

void MessageBoxDialog::reject() {
    accept();
}

void MessageBoxDialog::keyPressEvent(QKeyEvent* event) {
    // "OK" is the only way out, for Enter and Esc alike.
    if (!dialogTaste(event, ui_->OK, ui_->OK)) {
        QDialog::keyPressEvent(event);
    }
}

void MessageBoxDialog::paintEvent(QPaintEvent*) {
    QPainter p(this);
    bilderGlaetten(p);
    if (hintergrund_.isNull()) {
        p.fillRect(rect(), Qt::black);
    } else {
        p.drawImage(rect(), hintergrund_);
    }
    p.setPen(QPen(kGelb, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

MessageBox::MessageBox(QWidget* hauptfenster, GameState& s, ModalRunner& modal, CityView* stadt,
                       QWidget* mittelHintergrund)
    : hauptfenster_(hauptfenster),
      s_(s),
      modal_(modal),
      host_(modal.host()),
      stadt_(stadt),
      mittel_(mittelHintergrund),
      box_(new MessageBoxDialog(hauptfenster)),
      standbild_(new QLabel(hauptfenster)) {
    standbild_->setGeometry(kStadtBild);
    standbild_->setTextFormat(Qt::PlainText);
    standbild_->hide();
}

MessageBox::~MessageBox() {
    delete box_;
    delete standbild_;
}

void MessageBox::zeige(const QString& text) {
    // A message from inside an open box (it cannot come from the stopped clock,
    // but from anything else that runs meanwhile) gets a box of its own.
    std::unique_ptr<MessageBoxDialog> weitere;
    MessageBoxDialog* box = box_;
    if (box->isVisible()) {
        weitere = std::make_unique<MessageBoxDialog>(hauptfenster_);
        box = weitere.get();
    }

    if (mittel_) {
        mittel_->hide();
    }
    box->setzeText(text);
    const bool stadtAnsicht = s_.Ansicht == Ansicht::Stadt;
    QPixmap sicherung;
    if (stadtAnsicht) {
        sicherung = hauptfenster_->grab(kStadtBild);
        if (stadt_ && stadt_->isHidden()) {
            // A rule hid the map for its own dialog and speaks before it shows
            // the map again (the kitchen fee after the name): the still picture
            // is the map's last picture, and goes up before the backdrop is
            // taken, so that neither shows a black hole.
            QPainter p(&sicherung);
            p.drawPixmap(
                stadt_->mapToGlobal(QPoint()) - hauptfenster_->mapToGlobal(kStadtBild.topLeft()),
                stadt_->grab());
            p.end();
            standbild_->setPixmap(sicherung);
            standbild_->raise();
            standbild_->show();
        }
    }

    // The backdrop is what the screen shows under the box: the live city view
    // and any dialog the box opens over included.
    QImage hinter = bildschirmInhalt(hauptfenster_, kBox).convertToFormat(QImage::Format_RGB888);
    dunkleAb(hinter, kStaerke);
    verwische(hinter, kVerwischen);
    box->setzeHintergrund(hinter);
    box->move(hauptfenster_->mapToGlobal(kBox.topLeft()));
    if (stadtAnsicht) {
        // The still picture goes up before the live view goes away, so the city
        // never blinks black behind the box.
        standbild_->setPixmap(sicherung);
        standbild_->raise();
        standbild_->show();
        if (stadt_) {
            stadt_->verstecken();
        }
    }
    // The still picture and the hidden map reach the screen before the box
    // takes its darkened backdrop from it.
    QCoreApplication::processEvents();

    // The city already gave way to its still picture above.
    modal_.halten(
        [&] {
            host_.sound(Sound::Klong);
            box->exec();
        },
        {.stadtVerstecken = false});

    if (s_.Ansicht == Ansicht::Stadt) {
        if (stadt_) {
            stadt_->zeigen();
        }
        if (mittel_) {
            mittel_->show();
        }
    }
    if (standbild_) {
        standbild_->hide();
        standbild_->clear();
    }
}

}  // namespace gastrolux
