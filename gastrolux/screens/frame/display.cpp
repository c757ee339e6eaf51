#include "gastrolux/screens/frame/display.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#ifdef GASTROLUX_XCB
#include <xcb/xcb.h>
#endif

namespace gastrolux {

namespace {

/// What Qt says while the screen is measured, kept back until it is clear
/// that a display answered: without one, only the game's own line is printed.
struct ZurueckgehalteneMeldung {
    QtMsgType art;
    QByteArray datei;
    int zeile;
    QByteArray funktion;
    QByteArray kategorie;
    QString text;
};

std::vector<ZurueckgehalteneMeldung> zurueckgehalten;
QtMessageHandler vorher = nullptr;

void pruefMeldung(QtMsgType art, const QMessageLogContext& k, const QString& text) {
    if (art == QtFatalMsg) {
        // Qt cannot open any display: it would abort with advice that does
        // not help here.
        std::fprintf(stderr, "%s\n", keinBildschirmMeldung().toLocal8Bit().constData());
        std::fflush(stderr);
        std::_Exit(1);
    }
    zurueckgehalten.push_back({art, k.file, k.line, k.function, k.category, text});
}

/// A bare connection to the X server the probe talks to, so that the server
/// keeps a client while the probe makes way for the game's application. A
/// server without a window manager or other clients (a kiosk session, a
/// virtual display) would otherwise reset the moment the probe leaves, and the
/// application's connection, made during the reset, would be dropped: Qt then
/// aborts the program before the title screen.
std::shared_ptr<void> halteAnzeige() {
#ifdef GASTROLUX_XCB
    if (QGuiApplication::platformName() != u"xcb") {
        return {};
    }
    // The same display the application will open: $DISPLAY.
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c) != 0) {
        xcb_disconnect(c);
        return {};
    }
    return {c, [](void* v) { xcb_disconnect(static_cast<xcb_connection_t*>(v)); }};
#else
    return {};
#endif
}

}  // namespace

double anzeigeFaktor(QSize bildschirm, bool ganzzahlig) {
    const double f = std::min(bildschirm.width() / 800.0, bildschirm.height() / 600.0);
    return std::max(ganzzahlig ? std::floor(f) : f, 1.0);
}

QString keinBildschirmMeldung() {
    return QCoreApplication::translate(
        "gastrolux::Anzeige",
        "Gastrolux findet keinen Bildschirm: Bitte starten Sie das Spiel in einer grafischen "
        "Sitzung.");
}

QString aufloesungsMeldung() {
    return QCoreApplication::translate(
        "gastrolux::Anzeige",
        "Das automatische Umstellen der Bildschirmauflösung ist fehlgeschlagen. Bitte stellen "
        "Sie die Auflösung manuell auf 800x600 Pixel bei 24-Bit Farbtiefe ein!");
}

Anzeige richteAnzeigeEin(int& argc, char** argv, const Anzeige& vorgabe) {
    Anzeige a;
    a.fenster = vorgabe.fenster;
    a.ganzzahlig = vorgabe.ganzzahlig;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--window") == 0) {
            a.fenster = true;
        } else if (std::strcmp(argv[i], "--sharp-pixels") == 0) {
            a.ganzzahlig = true;
        }
    }
    // A factor the player set by hand wins over ours.
    const bool vonHand = qEnvironmentVariableIsSet("QT_SCALE_FACTOR");

    QSize geraetePixel;
    double systemFaktor = 1.0;
    vorher = qInstallMessageHandler(pruefMeldung);
    {
        // The real application must be created after the scale factor is set,
        // so a throw-away one measures the screen first.
        QGuiApplication probe(argc, argv);
        if (QScreen* s = QGuiApplication::primaryScreen()) {
            systemFaktor = s->devicePixelRatio();
            geraetePixel = s->geometry().size() * systemFaktor;
        }
        // Opened before the probe's own connection closes.
        a.halter = halteAnzeige();
    }
    qInstallMessageHandler(vorher);
    for (const ZurueckgehalteneMeldung& m : zurueckgehalten) {
        const QMessageLogContext k(m.datei.isEmpty() ? nullptr : m.datei.constData(), m.zeile,
                                   m.funktion.isEmpty() ? nullptr : m.funktion.constData(),
                                   m.kategorie.isEmpty() ? nullptr : m.kategorie.constData());
        qt_message_output(m.art, k, m.text);
    }
    zurueckgehalten.clear();

    a.zuKlein =
        geraetePixel.isValid() && (geraetePixel.width() < 800 || geraetePixel.height() < 600);
    if (vonHand) {
        return a;
    }
    // Whole factors map each game pixel onto a square of device pixels;
    // fractional ones are passed through as they are, not rounded by Qt.
    qputenv("QT_SCALE_FACTOR_ROUNDING_POLICY", "PassThrough");
    a.faktor =
        a.fenster || !geraetePixel.isValid() ? 1.0 : anzeigeFaktor(geraetePixel, a.ganzzahlig);
    const double qtFaktor = a.faktor / systemFaktor;
    qputenv("QT_SCALE_FACTOR", QByteArray::number(qtFaktor, 'g', 10));
    return a;
}

}  // namespace gastrolux
