#include "hilfe/rtf/topicsearch.h"

#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>
#include <vector>

namespace rtf {

namespace {

struct BlockStart {
    int inText;  ///< where the block starts in the search text
    QTextBlock block;
};

/// The document's text with CR LF after every paragraph but the last, and where
/// each paragraph starts in it.
QString build(const QTextDocument& doc, std::vector<BlockStart>& starts) {
    QString s;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        if (b != doc.begin()) {
            s += QStringLiteral("\r\n");
        }
        starts.push_back({int(s.size()), b});
        s += b.text();
    }
    return s;
}

}  // namespace

int findTopic(const QTextDocument& doc, const QString& text, int offset) {
    std::vector<BlockStart> starts;
    const QString s = build(doc, starts);
    const qsizetype found = s.indexOf(text);
    if (found < 0 || text.isEmpty()) {
        return -1;
    }
    const qint64 target = std::clamp<qint64>(qint64(found) + offset, 0, s.size());
    const auto it = std::upper_bound(starts.begin(), starts.end(), target,
                                     [](qint64 t, const BlockStart& b) { return t < b.inText; });
    const BlockStart& b = *(it - 1);
    const int within = int(std::min<qint64>(target - b.inText, b.block.length() - 1));
    return b.block.position() + within;
}

}  // namespace rtf
