// Fuzz target for the RTF reader that both help viewers use. Any input must be
// read without a crash, a hang or a sanitizer report, and laid out; the reader
// accepts exactly the inputs that begin like an RTF file, and a refused input
// leaves the document empty. The topic search must stay inside the document.
#include "harness.h"
#include "hilfe/rtf/rtfreader.h"
#include "hilfe/rtf/topicsearch.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QTextDocument>

namespace {

/// Laying text out needs fonts, so a GUI application; the corpus replay test
/// brings its own.
void anwendung() {
    static int argc = 1;
    static char name[] = "fuzz_rtf";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // Never destroyed: Qt's own globals may be gone when statics are torn down.
        static QGuiApplication* app = new QGuiApplication(argc, argv);
        Q_UNUSED(app);
    }
}

}  // namespace

// The font library below Qt keeps some allocations for the whole process.
// The sanitizer's own hook, hence the reserved name.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    return "leak:libfontconfig\nleak:libdbus\nleak:libglib\n";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    anwendung();
    const QByteArrayView eingabe(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QTextDocument doc;
    const bool gelesen = rtf::read(eingabe, doc);
    if (gelesen != eingabe.startsWith("{\\rtf")) {
        gastrolux::fuzz::verletzt("accepted a non-RTF input or refused an RTF one", QString());
    }
    if (!gelesen && !doc.isEmpty()) {
        gastrolux::fuzz::verletzt("a refused input left text behind", doc.toPlainText());
    }
    // The viewers lay the document out in their text area.
    doc.setTextWidth(567);
    if (doc.documentLayout()->documentSize().height() < 0) {
        gastrolux::fuzz::verletzt("negative document height", QString());
    }
    const int p = rtf::findTopic(doc, QStringLiteral("a\r\n"), -5);
    if (p < -1 || p >= doc.characterCount()) {
        gastrolux::fuzz::verletzt("topic search left the document", QString::number(p));
    }
    return 0;
}
