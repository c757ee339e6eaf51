// The monthly report's layout and filling, and its flow with the messages list.
#include "gastrolux/screens/report/monthlyreportdialog.h"

#include "gastrolux/screens/common/modal.h"

#include "gastrolux/screens/common/picturearea.h"
#include "gastrolux/screens/report/messageslistdialog.h"

#include "glanzknopf/pmbutton.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace gastrolux {
namespace {

const QColor kGruen(90, 230, 90);
const QColor kRot(255, 80, 64);
constexpr QSize kBalkenGroesse{200, 20};

// Rows of the report: caption left, value right-aligned before its "$".
constexpr int kLinks = 24;
constexpr int kWertRechts = 440;
constexpr int kDollarX = 444;
constexpr int kZeilenHoehe = 22;
constexpr int kTitelLinie = 44;
constexpr int kTrennLinie = 178;

void faerbe(QLabel* l, const QColor& farbe) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, farbe);
    l->setPalette(p);
}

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
    QLabel* titel =
        text(QStringLiteral("Tagesübersicht"), QRect(2, 8, kGroesse.width() - 4, 30), 15.75, true);
    titel->setAlignment(Qt::AlignCenter);

    gaeste_ = zeile(QStringLiteral("Anzahl Gäste im Letzen Monat:"), 58, QStringLiteral("Gaeste"));
    einnahmen_ = zeile(QStringLiteral("Einnahmen:"), 58 + 30, QStringLiteral("Einnahmen"));
    dollar(58 + 30);
    text(QStringLiteral("Zufriedenheit der Gäste:"), QRect(kLinks, 58 + 60, 220, kZeilenHoehe),
         9.75);
    balken_ = new PictureArea(this, QStringLiteral("Zufriedenheit"));
    balken_->setGeometry(QRect(kBalken, kBalkenGroesse));
    balken_->setBild(ladeBalken(programmOrdner));
    pk_ = zeile(QStringLiteral("Miete/Personalkosten/Sonstiges:"), 58 + 90, QStringLiteral("PK"));
    dollar(58 + 90);

    ea_ = zeile(QStringLiteral("Einnahmen/Ausgaben:"), 190, QStringLiteral("EA"));
    ea_->setFont(comicFont(9.75, true));
    eaDollar_ = dollar(190);
    eaDollar_->setFont(comicFont(9.75, true));
    QLabel* hinweis = text(QStringLiteral("Diese Angaben beziehen sich auf alle Filialen zusammen"),
                           QRect(kLinks, 222, kGroesse.width() - 2 * kLinks, kZeilenHoehe), 9.75);
    hinweis->setAlignment(Qt::AlignCenter);
    faerbe(hinweis, kGruen);

    const int knopfX = (kGroesse.width() - 243) / 2;
    meldungen_ = knopf(QStringLiteral("Wichtige Meldungen"), QPoint(knopfX, 258));
    meldungen_->setObjectName(QStringLiteral("WichtigeMeldungen"));
    schliessen_ = knopf(QStringLiteral("Schließen"), QPoint(knopfX, 304));
    schliessen_->setObjectName(QStringLiteral("Schliessen"));
    connect(meldungen_, &Glanzknopf::pmbutton::Click, this, [this] { done(WichtigeMeldungen); });
    connect(schliessen_, &Glanzknopf::pmbutton::Click, this, [this] { done(Schliessen); });
    fuelle();
}

QLabel* MonthlyReportDialog::zeile(const QString& beschriftung, int y, const QString& name) {
    text(beschriftung, QRect(kLinks, y, 240, kZeilenHoehe), 9.75);
    QLabel* wert = text(QString(), QRect(250, y, kWertRechts - 250, kZeilenHoehe), 9.75);
    wert->setObjectName(name);
    wert->setWordWrap(false);
    wert->setAlignment(Qt::AlignRight | Qt::AlignTop);
    return wert;
}

QLabel* MonthlyReportDialog::dollar(int y) {
    return text(QStringLiteral("$"), QRect(kDollarX, y, 20, kZeilenHoehe), 9.75);
}

void MonthlyReportDialog::fuelle() {
    gaeste_->setText(bericht_.Gaeste);
    einnahmen_->setText(bericht_.Einnahmen);
    pk_->setText(bericht_.PK);
    ea_->setText(bericht_.EA);
    const QColor ergebnis = bericht_.EAGruen ? kGruen : kRot;
    faerbe(ea_, ergebnis);
    faerbe(eaDollar_, ergebnis);
    // A satisfaction a little above 100 ends where the picture ends.
    balken_->setBreite(std::clamp(bericht_.zufriedenheitBreite, 0, balken_->bild().width()));
    balken_->setVisible(bericht_.zufriedenheitSichtbar);
    meldungen_->setVisible(bericht_.meldungenKnopfSichtbar);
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
    p.setPen(QPen(kGelb, 1));
    p.drawLine(kLinks, kTitelLinie, width() - kLinks, kTitelLinie);
    p.drawLine(kLinks, kTrennLinie, width() - kLinks, kTrennLinie);
    // A dark groove behind the bar shows the whole scale when the bar is short.
    p.fillRect(QRect(kBalken, kBalkenGroesse), kRille);
    p.setPen(QPen(kGelb.darker(150), 1));
    p.drawRect(QRect(kBalken, kBalkenGroesse).adjusted(-1, -1, 0, 0));
}

ReportFlow::ReportFlow(QWidget* parent, ModalRunner& modal, const Monatsbericht& bericht,
                       const QString& programmOrdner)
    : modal_(modal),
      bericht_(new MonthlyReportDialog(bericht, programmOrdner, parent)),
      liste_(new MessagesListDialog(bericht, parent)) {}

ReportFlow::~ReportFlow() {
    delete bericht_;
    delete liste_;
}

void ReportFlow::zeigeBericht() {
    // Report and list may alternate any number of times; the clock stays
    // stopped throughout, and the month is closed only by "Schließen".
    modal_.halten(
        [this] {
            while (bericht_->exec() == MonthlyReportDialog::WichtigeMeldungen) {
                liste_->exec();
            }
        },
        {.stadtVerstecken = true, .uhr = UhrDanach::Starten});
}

}  // namespace gastrolux
