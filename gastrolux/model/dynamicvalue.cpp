/*
 * Carries savegame values from line to line without reformatting what the game left alone. A line
 * read becomes text or unset, so only a value made by number() is formatted when written.
 */
#include "gastrolux/model/dynamicvalue.h"

#include "gastrolux/model/numberformat.h"

namespace gastrolux {

DynamicValue DynamicValue::number(double v) {
    DynamicValue d;
    d.kind_ = Kind::Number;
    d.number_ = v;
    return d;
}

DynamicValue DynamicValue::text(const QString& t) {
    DynamicValue d;
    d.kind_ = Kind::Text;
    d.text_ = t;
    return d;
}

double DynamicValue::toNumber() const {
    switch (kind_) {
        case Kind::Number:
            return number_;
        case Kind::Text:
            return parseZahl(text_).value_or(0.0);
        case Kind::Unset:
            break;
    }
    return 0.0;
}

QString DynamicValue::toLine() const {
    switch (kind_) {
        case Kind::Number:
            return savedNumberLine(number_);
        case Kind::Text:
            return text_;
        case Kind::Unset:
            break;
    }
    return QString();
}

DynamicValue DynamicValue::fromLine(const QString& line) {
    if (line.isEmpty()) {
        return DynamicValue();
    }
    return text(line);
}

std::optional<QString> DynamicCount::zeileFuer(int16_t wert) const {
    // Before gelesen() has run, wert_ is empty and differs from every number, so no line comes
    // back.
    if (wert_ != wert) {
        return std::nullopt;
    }
    return zeile_;
}

QString savedNumberLine(double v) {
    const QString body = formatZahl(v);
    // The minus sign takes the place of the leading blank: "-1 ", but " 3 ".
    if (body.startsWith(QLatin1Char('-'))) {
        return body + QLatin1Char(' ');
    }
    return QLatin1Char(' ') + body + QLatin1Char(' ');
}

}  // namespace gastrolux
