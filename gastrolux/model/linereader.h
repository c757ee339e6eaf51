// Walks the lines of a text file's bytes one at a time, without splitting the
// whole file first: a reader that refuses line 1 has spent nothing on the rest,
// and memory stays at the file's own size however many lines it has.
#pragma once

#include <QByteArrayView>

namespace gastrolux {

class LineReader {
public:
    explicit LineReader(QByteArrayView bytes) : bytes_(bytes) {}

    /// The next line without its break. A line ends at CR LF, a lone CR or a
    /// lone LF (a file edited on Linux); a break at the very end closes the
    /// last line and opens none. False once every line has been read.
    bool next(QByteArrayView& line) {
        const qsizetype n = bytes_.size();
        if (pos_ >= n) {
            return false;
        }
        qsizetype i = pos_;
        while (i < n && bytes_[i] != '\r' && bytes_[i] != '\n') {
            ++i;
        }
        line = bytes_.sliced(pos_, i - pos_);
        if (i < n && bytes_[i] == '\r' && i + 1 < n && bytes_[i + 1] == '\n') {
            ++i;
        }
        pos_ = i + 1;
        ++count_;
        return true;
    }

    /// Lines handed out so far; the number of the last one, 1-based.
    qsizetype count() const { return count_; }

private:
    QByteArrayView bytes_;
    qsizetype pos_ = 0;
    qsizetype count_ = 0;
};

}  // namespace gastrolux
