// A value that a savegame may leave unset or hold as text: it is written back
// exactly as it was read until the game changes it.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace gastrolux {

class DynamicValue {
public:
    enum class Kind { Unset, Number, Text };

    DynamicValue() = default;
    static DynamicValue number(double v);
    static DynamicValue text(const QString& t);

    Kind kind() const { return kind_; }
    bool isUnset() const { return kind_ == Kind::Unset; }

    /// The number it stands for: a text counts as the number it spells
    /// (0 when it spells none), an unset value as 0.
    double toNumber() const;

    /// The savegame line: a number in the saved number form (" 12,5 "),
    /// a text unchanged, an unset value as an empty line.
    QString toLine() const;

    /// Reads a savegame line: an empty line is unset, anything else is kept as text.
    static DynamicValue fromLine(const QString& line);

    bool operator==(const DynamicValue& other) const = default;

private:
    Kind kind_ = Kind::Unset;
    double number_ = 0.0;
    QString text_;
};

/// The savegame line of a counter that lives on a dynamic line (the branch
/// count, the legacy furniture count). The game counts with a plain number;
/// beside it this keeps the line as read, which is written back unchanged as
/// long as the counter still holds the number that line spelled.
class DynamicCount {
public:
    /// The line `zeile` was read and spelled `wert`.
    void gelesen(const QString& zeile, int16_t wert) {
        zeile_ = zeile;
        wert_ = wert;
    }
    /// The line as read while the counter still holds `wert`; nothing once it changed.
    std::optional<QString> zeileFuer(int16_t wert) const;

    bool operator==(const DynamicCount& other) const = default;

private:
    QString zeile_;
    std::optional<int16_t> wert_;
};

/// A number as a savegame line: a blank before a non-negative number, one after it.
QString savedNumberLine(double v);

}  // namespace gastrolux
