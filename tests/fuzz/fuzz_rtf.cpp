// Fuzz target for the RTF reader that both help viewers use. Any input must be
// read without a crash, a hang or a sanitizer report, and laid out; the reader
// accepts exactly the inputs that begin like an RTF file, and a refused input
// leaves the document empty. The topic search must stay inside the document.
#include "harness.h"
#include "hilfe/rtf/rtfreader.h"
#include "hilfe/rtf/topicsearch.h"
#include "textharness.h"

#include <QAbstractTextDocumentLayout>
#include <QTextDocument>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    gastrolux::fuzz::textAnwendung();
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
