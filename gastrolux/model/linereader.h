// Walks the lines of a text file's bytes one at a time, without splitting the
// whole file first: a reader that refuses line 1 has spent nothing on the rest,
// and memory stays at the file's own size however many lines it has.
#pragma once

#include <QByteArrayView>

#include <cstring>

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
        // memchr rather than a loop over the bytes: a line of megabytes is
        // passed in a moment. The next LF is kept, so that a file without any
        // (lone CRs) is not searched to its end once per line.
        const char* const anfang = bytes_.data();
        if (naechstesLf_ < pos_) {
            const void* lf = std::memchr(anfang + pos_, '\n', static_cast<size_t>(n - pos_));
            naechstesLf_ = lf ? static_cast<const char*>(lf) - anfang : n;
        }
        const void* cr = std::memchr(anfang + pos_, '\r', static_cast<size_t>(naechstesLf_ - pos_));
        qsizetype i = cr ? static_cast<const char*>(cr) - anfang : naechstesLf_;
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
    qsizetype naechstesLf_ = -1;  ///< the first LF at or after pos_, or the end
};

}  // namespace gastrolux
