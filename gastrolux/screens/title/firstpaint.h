// For measuring the start: with GASTROLUX_FIRST_PAINT set, the time from the
// program's start to the first paint of the title screen goes to stderr as
// "first paint: N ms"; with GASTROLUX_FIRST_PAINT=exit the program then ends.
#pragma once

#include <chrono>

class QWidget;

namespace gastrolux {

/// Watches `titel` for its first paint when GASTROLUX_FIRST_PAINT asks for
/// it; `start` is the program's start. Does nothing otherwise.
void meldeErstesBild(QWidget* titel, std::chrono::steady_clock::time_point start);

}  // namespace gastrolux
