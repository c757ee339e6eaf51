// The business screens' backgrounds. Every place given here matches the screen's form
// (gastrolux/screens/<view>/*.ui): the panels lie where the form puts its labels, lists
// and buttons, so the texts stand on calm, dark fields and the chart on light paper.
#include "art_ui.h"

#include <QPainterPath>
#include <cmath>

#include "artkit.h"
#include "detrandom.h"
#include "uistyle.h"

using namespace artkit;
using namespace uistyle;

namespace artui {

namespace {

constexpr int kW = 559, kH = 480;
const QColor kField(30, 20, 22);        ///< dark field under yellow text
const QColor kPlate(178, 138, 78);      ///< the target options' plate: black and white both read
const QColor kPaper(250, 244, 228);     ///< the chart's paper
const QColor kGridLine(206, 196, 172);  ///< its price lines

/// The business screens' common ground: the content background's vignette and gold rim.
QImage base() {
    QImage img = canvas(kW, kH, kContentBack);
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            const double dx = (x - 279.5) / 280.0, dy = (y - 240.0) / 240.0;
            double f = 1.08 - 0.16 * (dx * dx + dy * dy);
            if ((x % 4 == 0) != (y % 4 == 0))
                f *= 1.02;
            f += (pixelNoise(x, y, 611) - 0.5) * 0.03;
            plot(img, x, y, shade(kContentBack, f));
        }
    }
    goldFrame(img, QRect(0, 0, kW, kH), 2);
    return img;
}

/// A heading painted into the picture, gold with a shadow.
void heading(QImage& img, const QRect& r, const QString& text, int px, int flags = Qt::AlignLeft) {
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(serif(px, true, true));
    shadowText(p, r, flags | Qt::AlignVCenter, text, kGoldLight, QColor(0, 0, 0), 1, 2);
}

/// A thin gold rule with a dot at each end.
void rule(QImage& img, int x0, int x1, int y) {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kGoldDark, 1));
    p.drawLine(QPointF(x0, y + 0.5), QPointF(x1, y + 0.5));
    p.setBrush(kGold);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(x0, y + 0.5), 2.2, 2.2);
    p.drawEllipse(QPointF(x1, y + 0.5), 2.2, 2.2);
}

/// An arrow for the trend boards: rising (green) or falling (red).
void trendArrow(QImage& img, QPointF c, bool up) {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor col = up ? QColor(90, 200, 90) : QColor(226, 80, 66);
    const double d = up ? -1 : 1;
    QPolygonF path;
    path << QPointF(c.x() - 60, c.y() - 12 * d) << QPointF(c.x() - 20, c.y() + 4 * d)
         << QPointF(c.x() + 4, c.y() - 6 * d) << QPointF(c.x() + 44, c.y() + 12 * d);
    p.setPen(QPen(shade(col, 0.45), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(path);
    p.setPen(QPen(col, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(path);
    const QPointF tip(c.x() + 56, c.y() + 17 * d);
    QPolygonF head;
    head << tip << QPointF(c.x() + 36, c.y() + 20 * d) << QPointF(c.x() + 46, c.y() + 3 * d);
    p.setPen(QPen(shade(col, 0.45), 1.5));
    p.setBrush(col);
    p.drawPolygon(head);
}

QImage trends() {
    QImage img = base();
    rule(img, 40, 518, 58);
    for (int board = 0; board < 2; ++board) {
        const int x = board == 0 ? 28 : 291;
        sunken(img, QRect(x, 78, 240, 340), kField);
        // The heading's band, and a faint line under each of the four names.
        const QColor band = board == 0 ? QColor(36, 58, 34) : QColor(66, 28, 26);
        fillVertical(img, QRect(x + 1, 80, 238, 40), shade(band, 1.2), band);
        hline(img, x + 1, x + 238, 120, kGoldDark);
        for (int i = 1; i < 4; ++i)
            hline(img, x + 14, x + 226, 132 + 56 * i - 2, shade(kField, 1.6));
        trendArrow(img, QPointF(x + 120, 392), board == 0);
    }
    return img;
}

QImage menu() {
    QImage img = base();
    // Header band with the column captions (written by the form) and the table below it.
    sunken(img, QRect(12, 10, 535, 30), QColor(72, 26, 34));
    sunken(img, QRect(12, 44, 535, 372), kField);
    for (int i = 0; i < 16; ++i) {
        if (i % 2 == 1)
            box(img, QRect(13, 46 + 23 * i, 533, 22), shade(kField, 1.25));
    }
    for (int x : {280, 388, 466})
        vline(img, x, 45, 414, shade(kGoldDark, 0.7));
    for (int x : {280, 388})
        vline(img, x, 12, 38, shade(kGoldDark, 0.9));
    return img;
}

/// A quiet megaphone in the empty picture frame, until an ad kind is chosen.
void megaphone(QImage& img, QPointF c) {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor line = shade(kGoldDark, 0.62);
    const QColor fill = shade(kField, 1.6);
    p.setPen(QPen(line, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    // The handle under the narrow end, then the cone widening to the right.
    p.drawRoundedRect(QRectF(c.x() - 34, c.y() + 6, 12, 26), 3, 3);
    QPainterPath cone;
    cone.moveTo(c.x() - 48, c.y() - 10);
    cone.lineTo(c.x() + 18, c.y() - 34);
    cone.lineTo(c.x() + 18, c.y() + 34);
    cone.lineTo(c.x() - 48, c.y() + 10);
    cone.closeSubpath();
    p.drawPath(cone);
    p.drawRoundedRect(QRectF(c.x() - 58, c.y() - 12, 12, 24), 3, 3);
    p.drawEllipse(QRectF(c.x() + 10, c.y() - 34, 16, 68));
    // Three sound waves.
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        const double r = 22 + 14 * i;
        p.drawArc(QRectF(c.x() + 18 - r, c.y() - r, 2 * r, 2 * r), -40 * 16, 80 * 16);
    }
}

QImage advertising(Language l = Language::German) {
    QImage img = base();
    heading(img, QRect(24, 12, 511, 40),
            words(l, QStringLiteral("Werbekampagnen"), QStringLiteral("Advertising campaigns")), 26,
            Qt::AlignHCenter);
    // Eight cards for the ad kinds, the picture frame, the options' plate and the list.
    for (int i = 0; i < 8; ++i)
        sunken(img, QRect(20, 62 + 44 * i, 268, 40), i % 2 ? shade(kField, 1.15) : kField);
    goldFrame(img, QRect(298, 58, 252, 172), 4);
    box(img, QRect(302, 62, 244, 164), kField);
    megaphone(img, QPointF(408, 144));
    {
        QImage plate = canvas(248, 64, kPlate);
        fillNoisy(plate, plate.rect(), kPlate, 3, 733);
        QPainter p(&img);
        p.drawImage(300, 236, plate);
    }
    goldFrame(img, QRect(298, 234, 252, 68), 2);
    sunken(img, QRect(300, 310, 248, 104), kField);
    rule(img, 40, 518, 420);
    return img;
}

/// A caption of a bank row, and the sunken field its value stands in.
void bankRow(QImage& img, int y, const QString& caption, bool field) {
    heading(img, QRect(56, y, 190, 28), caption, 16);
    if (field)
        sunken(img, QRect(292, y, 110, 28), kField);
}

/// A vault door (deposit) or a stack of coins and notes (loan) in the page's corner.
void bankIcon(QImage& img, bool vault) {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(490, 44);
    if (vault) {
        p.setPen(QPen(kGoldDark, 2));
        p.setBrush(QColor(96, 100, 110));
        p.drawRoundedRect(QRectF(c.x() - 26, c.y() - 26, 52, 52), 6, 6);
        p.setBrush(QColor(150, 156, 166));
        p.drawEllipse(c, 17, 17);
        p.setPen(QPen(QColor(60, 62, 70), 3));
        for (int a = 0; a < 3; ++a) {
            const double r = a * M_PI / 3;
            p.drawLine(c + QPointF(std::cos(r) * 12, std::sin(r) * 12),
                       c - QPointF(std::cos(r) * 12, std::sin(r) * 12));
        }
        p.setBrush(kGold);
        p.setPen(Qt::NoPen);
        p.drawEllipse(c, 4, 4);
    } else {
        for (int i = 0; i < 3; ++i) {
            p.setPen(QPen(QColor(40, 80, 40), 1));
            p.setBrush(QColor(120, 176, 110));
            p.drawRect(QRectF(c.x() - 30 + i * 3, c.y() - 16 - i * 5, 44, 22));
        }
        for (int i = 0; i < 4; ++i) {
            p.setPen(QPen(kGoldDark, 1));
            p.setBrush(kGold);
            p.drawEllipse(QRectF(c.x() + 6, c.y() + 14 - i * 5, 26, 9));
        }
    }
}

QImage deposit(Language l = Language::German) {
    QImage img = base();
    heading(img, QRect(30, 22, 420, 40),
            words(l, QStringLiteral("Festgeld"), QStringLiteral("Fixed deposit")), 28);
    rule(img, 30, 450, 66);
    bankIcon(img, true);
    sunken(img, QRect(40, 92, 479, 236), QColor(38, 26, 28));
    bankRow(img, 108, words(l, QStringLiteral("Betrag"), QStringLiteral("Amount")), true);
    bankRow(img, 158, words(l, QStringLiteral("Laufzeit"), QStringLiteral("Term")), true);
    bankRow(img, 208,
            words(l, QStringLiteral("Zinsen pro Monat"), QStringLiteral("Interest per month")),
            true);
    hline(img, 56, 502, 248, kGoldDark);
    return img;
}

QImage loan(Language l = Language::German) {
    QImage img = base();
    heading(img, QRect(30, 22, 420, 40), words(l, QStringLiteral("Kredit"), QStringLiteral("Loan")),
            28);
    rule(img, 30, 450, 66);
    bankIcon(img, false);
    sunken(img, QRect(40, 92, 479, 236), QColor(38, 26, 28));
    bankRow(img, 108, words(l, QStringLiteral("Kreditsumme"), QStringLiteral("Loan amount")), true);
    bankRow(img, 158,
            words(l, QStringLiteral("Zinsen pro Monat"), QStringLiteral("Interest per month")),
            true);
    hline(img, 56, 502, 198, kGoldDark);
    return img;
}

QImage stocks() {
    QImage img = base();
    // The chart's frame (the chart itself is a widget at (4, 38), 551 x 332) and the
    // field of the price labels under it.
    goldFrame(img, QRect(2, 36, 555, 336), 2);
    sunken(img, QRect(14, 378, 272, 66), kField);
    return img;
}

/// The chart's backdrop: paper with a line every 25 price units (price 0 at y = 325, one
/// unit a pixel), the amounts every 50 at the left and a faint line at each of the eleven
/// steps (x = 50 + 45 n).
QImage chart() {
    QImage img = canvas(551, 332, kPaper);
    fillNoisy(img, img.rect(), kPaper, 2, 907);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (int n = 0; n <= 10; ++n) {
        p.setPen(QPen(shade(kGridLine, 1.04), 1, Qt::DotLine));
        p.drawLine(QPointF(50 + 45 * n + 0.5, 0), QPointF(50 + 45 * n + 0.5, 325));
    }
    p.setFont(sans(10));
    for (int kurs = 0; kurs <= 325; kurs += 25) {
        const double y = 325 - kurs + 0.5;
        p.setPen(QPen(kurs % 50 == 0 ? shade(kGridLine, 0.9) : kGridLine, 1));
        p.drawLine(QPointF(46, y), QPointF(546, y));
        if (kurs % 50 == 0 && kurs > 0) {
            p.setPen(QColor(110, 96, 70));
            p.drawText(QRectF(0, y - 8, 44, 16), Qt::AlignRight | Qt::AlignVCenter,
                       QString::number(kurs) + QStringLiteral(" €"));
        }
    }
    // The axis at price 0.
    p.setPen(QPen(QColor(120, 100, 70), 1.5));
    p.drawLine(QPointF(46, 325.5), QPointF(546, 325.5));
    p.end();
    return img;
}

/// The round marker of a target option, on the options' plate.
QImage marker(bool on) {
    QImage img = canvas(18, 18, kPlate);
    fillNoisy(img, img.rect(), kPlate, 3, 733);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(70, 46, 20), 1.4));
    QRadialGradient g(QPointF(7, 7), 9);
    g.setColorAt(0, QColor(255, 250, 236));
    g.setColorAt(1, QColor(220, 206, 180));
    p.setBrush(g);
    p.drawEllipse(QPointF(9, 9), 7.5, 7.5);
    if (on) {
        p.setPen(Qt::NoPen);
        p.setBrush(kWine);
        p.drawEllipse(QPointF(9, 9), 4, 4);
    }
    p.end();
    return img;
}

}  // namespace

std::vector<Picture> businessPictures() {
    return {
        {"speisekarte_bg.png", menu(), "menu screen: header band and table of 16 rows"},
        {"trends_bg.png", trends(), "trends screen: the 'In' and the 'Out' board"},
        {"werbung_bg.png", advertising(),
         "advertising screen: ad cards, picture frame, options plate, list"},
        {"werbung_an.png", marker(true), "advertising: target option chosen"},
        {"werbung_aus.png", marker(false), "advertising: target option not chosen"},
        {"festgeld_bg.png", deposit(), "bank: deposit page"},
        {"kredit_bg.png", loan(), "bank: loan page"},
        {"aktien_bg.png", stocks(), "bank: stock page around the chart"},
        {"kurs_bg.png", chart(), "bank: price chart backdrop, price 0 at y 325, 1 px a unit"},
        // The backgrounds with words, in English.
        english("werbung_bg.png", advertising(Language::English), "advertising screen"),
        english("festgeld_bg.png", deposit(Language::English), "bank: deposit page"),
        english("kredit_bg.png", loan(Language::English), "bank: loan page"),
    };
}

}  // namespace artui
