#include "gastrolux/screens/title/creditsscreen.h"

#include "gastrolux/screens/common/pictures.h"
#include "glanzknopf/pmbutton.h"

#include <QPainter>

namespace gastrolux {

QStringList CreditsScreen::zeilen() {
    return {
        QStringLiteral("Programmierung: Jonas Brenner"),
        QStringLiteral("Graphik & Design: Mara Lindqvist"),
        QStringLiteral("Anregungen & Vorschläge: Theo Albrecht, Ina Vogt"),
        QStringLiteral("Betatester:"),
        QStringLiteral("   Paul Krämer (paul.kraemer@example.org)"),
        QStringLiteral("   Svenja Holt (s.holt@example.org)"),
        QStringLiteral("   Deniz Aydin (deniz@example.net)"),
        QStringLiteral("   Lukas Weiß (lukas.weiss@example.com)"),
    };
}

CreditsScreen::CreditsScreen(const QString& ordner, QWidget* parent)
    : FrameDialog(parent, {460, 340}) {
    setObjectName(QStringLiteral("Form5"));
    setHintergrund(ladeBild(ordner, QStringLiteral("credits.png"), size(), kDunkelblau), true);
    auto* titel = new ShadowText(QStringLiteral("Impressum"), comicFont(18, true), this);
    titel->setGeometry(22, 10, 420, 38);
    int y = 54;
    for (const QString& z : zeilen()) {
        auto* t = new ShadowText(z, comicFont(10.5, !z.startsWith(QLatin1Char(' '))), this);
        t->setGeometry(24, y, 420, 26);
        y += 28;
    }
    connect(knopf(QStringLiteral("OK"), {108, 290}), &Glanzknopf::pmbutton::Click, this,
            &QDialog::accept);
}

ShadowText::ShadowText(const QString& text, const QFont& font, QWidget* parent)
    : QWidget(parent), text_(text) {
    setFont(font);
    // Clicking an entry does nothing; the labels only show.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShadowText::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setFont(font());
    const QRect r = rect().adjusted(0, 0, -2, -2);
    p.setPen(Qt::black);
    p.drawText(r.translated(2, 2), Qt::AlignLeft | Qt::AlignVCenter, text_);
    p.setPen(kGelb);
    p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, text_);
}

}  // namespace gastrolux
