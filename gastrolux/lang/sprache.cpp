/*
 * Works out which language a run shows and keeps Qt's translator in step with it. The choosing
 * functions only compute: waehleSprache sends each candidate code through spracheAus, and its
 * result goes to installiereSprache, which changes the shared state. sprachDatei and
 * aktuelleSprache read that state, so they answer German until an installation has succeeded.
 */
#include "gastrolux/lang/sprache.h"

#include <QCoreApplication>
#include <QTranslator>

#include <memory>

namespace gastrolux {

namespace {

// Written only by installiereSprache, and set to another language only after its translation file
// has loaded.
Sprache gezeigt = Sprache::Deutsch;

}  // namespace

QString kuerzel(Sprache s) {
    return s == Sprache::Englisch ? QStringLiteral("en") : QStringLiteral("de");
}

std::optional<Sprache> spracheAus(const QString& code) {
    // section() returns the whole text when the separator is absent, so the cuts can be chained:
    // "en_US.UTF-8" becomes "en", and "DE" becomes "de" in the last step.
    const QString sprache = code.section(QLatin1Char('-'), 0, 0)
                                .section(QLatin1Char('_'), 0, 0)
                                .section(QLatin1Char('.'), 0, 0)
                                .toLower();
    if (sprache == QLatin1String("de")) {
        return Sprache::Deutsch;
    }
    if (sprache == QLatin1String("en")) {
        return Sprache::Englisch;
    }
    return std::nullopt;
}

Sprache desktopSprache(const QStringList& uiSprachen) {
    // List order is preference: "fr-FR", "en-US", "de-DE" gives English, because the unknown
    // French is skipped.
    for (const QString& s : uiSprachen) {
        if (const auto sprache = spracheAus(s)) {
            return *sprache;
        }
    }
    return Sprache::Deutsch;
}

Sprache waehleSprache(const QStringList& argumente, const QString& einstellung,
                      const QStringList& uiSprachen) {
    for (qsizetype i = 0; i < argumente.size(); ++i) {
        const QString& a = argumente[i];
        std::optional<Sprache> s;
        // A trailing "--sprache" without a value fails the bound check and is ignored.
        if (a == QLatin1String("--sprache") && i + 1 < argumente.size()) {
            s = spracheAus(argumente[i + 1]);
        } else if (a.startsWith(QLatin1String("--sprache="))) {
            // "--sprache=" is 10 characters long, so mid(10) is the value alone.
            s = spracheAus(a.mid(10));
        }
        // An unknown code does not end the search; a later valid switch can still win, and after
        // that the setting.
        if (s) {
            return *s;
        }
    }
    if (const auto s = spracheAus(einstellung)) {
        return *s;
    }
    return desktopSprache(uiSprachen);
}

Sprache aktuelleSprache() {
    return gezeigt;
}

bool installiereSprache(Sprache s, const QString& ordner) {
    static QTranslator* uebersetzer = nullptr;
    // The old translator goes before the new one is tried, so a failed load leaves German texts
    // and not the previous language.
    if (uebersetzer != nullptr) {
        QCoreApplication::removeTranslator(uebersetzer);
        delete uebersetzer;
        uebersetzer = nullptr;
    }
    gezeigt = Sprache::Deutsch;
    if (s == Sprache::Deutsch) {
        return true;
    }
    auto neu = std::make_unique<QTranslator>();
    if (!neu->load(QStringLiteral("gastrolux_") + kuerzel(s),
                   ordner + QStringLiteral("/translations"))) {
        return false;
    }
    // installTranslator() does not take ownership; the static pointer keeps the object alive until
    // the next call removes and deletes it.
    uebersetzer = neu.release();
    QCoreApplication::installTranslator(uebersetzer);
    gezeigt = s;
    return true;
}

QString sprachDatei(const QString& relativ) {
    if (gezeigt == Sprache::Deutsch) {
        return relativ;
    }
    const qsizetype punkt = relativ.lastIndexOf(QLatin1Char('.'));
    const qsizetype strich = relativ.lastIndexOf(QLatin1Char('/'));
    const QString zusatz = QLatin1Char('_') + kuerzel(gezeigt);
    // True when there is no dot in the file name itself: "a.b/liesmich" has its dot at 1 and slash
    // at 3, so the suffix goes to the end. With neither character both are -1.
    if (punkt <= strich) {
        return relativ + zusatz;
    }
    return relativ.left(punkt) + zusatz + relativ.mid(punkt);
}

}  // namespace gastrolux
