// Shared by the fuzz targets that lay text out: the GUI application that
// layout needs, and the leaks of the font libraries below Qt, which keep some
// allocations for the whole process. Included by one source per target only,
// as it defines the sanitizer's hook.
#pragma once

#include <QGuiApplication>

namespace gastrolux::fuzz {

/// Laying text out needs fonts, so a GUI application; the corpus replay test
/// brings its own.
inline void textAnwendung() {
    static int argc = 1;
    static char name[] = "fuzz_text";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // Never destroyed: Qt's own globals may be gone when statics are torn down.
        static QGuiApplication* app = new QGuiApplication(argc, argv);
        Q_UNUSED(app);
    }
}

}  // namespace gastrolux::fuzz

// The sanitizer's own hook, hence the reserved name.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    return "leak:libfontconfig\nleak:libdbus\nleak:libglib\n";
}
