// The monthly report's filling, its satisfaction bar, and its flow with the messages list.
#include "gastrolux/screens/report/monthlyreportdialog.h"

#include "gastrolux/screens/common/modal.h"

#include "gastrolux/screens/common/picturearea.h"
#include "gastrolux/screens/report/messageslistdialog.h"

#include "glanzknopf/pmbutton.h"

#include <QCoreApplication>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace gastrolux {
namespace {

const QColor kGruen(90, 230, 90);
const QColor kRot(255, 80, 64);
constexpr QSize kBalkenGroesse{200, 20};

/// The satisfaction bar when res/bar.png is missing: red for unhappy guests on
/// the left, green for happy ones on the right.
QImage gemalterBalken() {
    QImage bild(kBalkenGroesse, QImage::Format_RGB32);
    QPainter p(&bild);
    QLinearGradient verlauf(0, 0, kBalkenGroesse.width(), 0);
    verlauf.setColorAt(0.0, QColor(200, 40, 30));
    verlauf.setColorAt(0.45, QColor(240, 200, 40));
    verlauf.setColorAt(1.0, QColor(50, 190, 60));
    p.fillRect(bild.rect(), verlauf);
    QLinearGradient glanz(0, 0, 0, kBalkenGroesse.height());
    glanz.setColorAt(0.0, QColor(255, 255, 255, 110));
    glanz.setColorAt(0.5, QColor(255, 255, 255, 0));
    glanz.setColorAt(1.0, QColor(0, 0, 0, 70));
    p.fillRect(bild.rect(), glanz);
    return bild;
}

QImage ladeBalken(const QString& programmOrdner) {
    QImage bild(programmOrdner + QStringLiteral("/res/bar.png"));
    if (bild.isNull()) {
        return gemalterBalken();
    }
    return bild.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

MonthlyReportDialog::MonthlyReportDialog(const Monatsbericht& bericht,
                                         const QString& programmOrdner, QWidget* parent)
    : FrameDialog(parent, kGroesse), bericht_(bericht) {
    ui_ = std::make_unique<Ui::MonthlyReportDialog>();
    ui_->setupUi(this);
    genaueSchriften(this);
    balken_ = new PictureArea(this, QStringLiteral("Zufriedenheit"));
    balken_->setGeometry(QRect(kBalken, kBalkenGroesse));
    balken_->setBild(ladeBalken(programmOrdner));
    connect(ui_->WichtigeMeldungen, &Glanzknopf::pmbutton::Click, this,
            [this] { done(WichtigeMeldungen); });
    connect(ui_->Schliessen, &Glanzknopf::pmbutton::Click, this, [this] { done(Schliessen); });
    connect(ui_->VerlaufKnopf, &Glanzknopf::pmbutton::Click, this, [this] { done(Verlauf); });
    // The messages list is reached by its button only.
    setTasten(ui_->Schliessen, ui_->Schliessen);
    fuelle();
}

void MonthlyReportDialog::fuelle() {
    ui_->Gaeste->setText(bericht_.Gaeste);
    ui_->Einnahmen->setText(bericht_.Einnahmen);
    ui_->PK->setText(bericht_.PK);
    ui_->EA->setText(bericht_.EA);
    const QColor ergebnis = bericht_.EAGruen ? kGruen : kRot;
    faerbe(ui_->EA, ergebnis);
    faerbe(ui_->Label9, ergebnis);
    // A satisfaction a little above 100 ends where the picture ends.
    balken_->setBreite(std::clamp(bericht_.zufriedenheitBreite, 0, balken_->bild().width()));
    balken_->setVisible(bericht_.zufriedenheitSichtbar);
    ui_->WichtigeMeldungen->setVisible(bericht_.meldungenKnopfSichtbar);
}

void MonthlyReportDialog::reject() {
    done(Schliessen);
}

void MonthlyReportDialog::showEvent(QShowEvent* event) {
    fuelle();
    FrameDialog::showEvent(event);
}

void MonthlyReportDialog::paintEvent(QPaintEvent* event) {
    FrameDialog::paintEvent(event);
    QPainter p(this);
    // A dark groove behind the bar shows the whole scale when the bar is short.
    p.fillRect(QRect(kBalken, kBalkenGroesse), kRille);
    p.setPen(QPen(kGelb.darker(150), 1));
    p.drawRect(QRect(kBalken, kBalkenGroesse).adjusted(-1, -1, 0, 0));
}

ReportFlow::ReportFlow(QWidget* parent, ModalRunner& modal, const Monatsbericht& bericht,
                       const QString& programmOrdner, const GameState& s)
    : modal_(modal),
      bericht_(new MonthlyReportDialog(bericht, programmOrdner, parent)),
      liste_(new MessagesListDialog(bericht, parent)),
      verlauf_(new VerlaufDialog(s, parent)) {}

ReportFlow::~ReportFlow() {
    delete bericht_;
    delete liste_;
    delete verlauf_;
}

void ReportFlow::zeigeBericht() {
    // Report, list and charts may alternate any number of times; the clock
    // stays stopped throughout, and the month is closed only by "Schließen".
    modal_.halten(
        [this] {
            for (;;) {
                const int ergebnis = bericht_->exec();
                if (ergebnis == MonthlyReportDialog::WichtigeMeldungen) {
                    liste_->exec();
                } else if (ergebnis == MonthlyReportDialog::Verlauf) {
                    verlauf_->exec();
                } else {
                    break;
                }
            }
        },
        {.stadtVerstecken = true, .uhr = UhrDanach::Starten});
}

}  // namespace gastrolux
