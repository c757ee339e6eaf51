#include "gastrolux/model/numberformat.h"

#include <QLocale>

#include <cfenv>
#include <cmath>
#include <limits>

namespace gastrolux {

namespace {

const QLocale& deutsch() {
    static const QLocale locale = [] {
        QLocale l(QLocale::German, QLocale::Germany);
        l.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
        return l;
    }();
    return locale;
}

}  // namespace

QString formatZahl(double value) {
    if (value == 0.0) {
        return QStringLiteral("0");  // also for -0.0
    }
    QString text = deutsch().toString(value, 'g', 15);
    // QLocale writes "1,5E+20"; the game's general format uses the same shape.
    return text;
}

std::optional<double> parseZahl(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) {
        return std::nullopt;
    }
    bool ok = false;
    const double v = deutsch().toDouble(t, &ok);
    if (!ok || !std::isfinite(v)) {
        return std::nullopt;
    }
    return v;
}

std::optional<qint64> parseGanzzahl(const QString& text) {
    const QString t = text.trimmed();
    bool ok = false;
    const qint64 v = t.toLongLong(&ok, 10);
    if (!ok) {
        return std::nullopt;
    }
    return v;
}

double runde15(double value) {
    if (!std::isfinite(value) || value == 0.0) {
        return value;
    }
    return parseZahl(formatZahl(value)).value_or(value);
}

double rundeGerade(double value) {
    // nearbyint follows the current rounding mode, which is to-nearest-even
    // unless someone changed it; make sure of it here.
    const int old = std::fegetround();
    if (old != FE_TONEAREST) {
        std::fesetround(FE_TONEAREST);
    }
    const double r = std::nearbyint(value);
    if (old != FE_TONEAREST) {
        std::fesetround(old);
    }
    return r;
}

bool speichere16(int16_t& feld, double wert) {
    if (!std::isfinite(wert)) {
        return false;
    }
    const double r = rundeGerade(wert);
    if (r < std::numeric_limits<int16_t>::min() || r > std::numeric_limits<int16_t>::max()) {
        return false;
    }
    feld = static_cast<int16_t>(r);
    return true;
}

bool speichere32(int32_t& feld, double wert) {
    if (!std::isfinite(wert)) {
        return false;
    }
    const double r = rundeGerade(wert);
    if (r < std::numeric_limits<int32_t>::min() || r > std::numeric_limits<int32_t>::max()) {
        return false;
    }
    feld = static_cast<int32_t>(r);
    return true;
}

QString formatDatum(const QDate& date) { return date.toString(QStringLiteral("dd.MM.yyyy")); }

std::optional<QDate> parseDatum(const QString& text) {
    const QDate d = QDate::fromString(text.trimmed(), QStringLiteral("dd.MM.yyyy"));
    if (!d.isValid()) {
        return std::nullopt;
    }
    return d;
}

}  // namespace gastrolux
