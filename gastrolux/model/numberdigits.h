// The quick ways under the general number format: writing a number with 15
// significant digits and reading one in the plain form, without the library's
// general conversions. Each either gives the exact result of the careful way
// or declines, and the caller takes the careful way.
#pragma once

#include <QByteArrayView>
#include <QStringView>

#include <optional>

namespace gastrolux::digits {

/// The general format of `value` (as formatZahl writes it) into `buf`, which
/// has room for 48 bytes and may be written anywhere in them; its length, or
/// 0 for a value outside 10^-8..10^15, an exact tie at the 16th digit, or a
/// value right at a negative power of ten.
int formatiere(double value, char* buf);

/// A number in the plain form the game writes ([-]digits[,digits][E[+-]digits],
/// nothing around it), correctly rounded; nothing for any other text.
std::optional<double> lies(QStringView text);
std::optional<double> lies(QByteArrayView text);

}  // namespace gastrolux::digits
