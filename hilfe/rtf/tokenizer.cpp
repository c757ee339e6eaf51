/*
 * Walks once through the bytes, with pos_ as the only state that moves. next() picks the token
 * kind from the first byte that is no line break and hands a backslash followed by a letter to
 * controlWord(). Text in a token is a view into the input, so the input must outlive the tokens.
 */
#include "hilfe/rtf/tokenizer.h"

#include <array>
#include <limits>

namespace rtf {

namespace {

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

/// The bytes that end a run of plain text, one look-up per byte.
constexpr auto kEndsText = [] {
    std::array<bool, 256> t{};
    for (const char c : {'\\', '{', '}', '\r', '\n'}) {
        // char may be signed, so a byte such as 0xE4 would be a negative index without the cast.
        t[static_cast<unsigned char>(c)] = true;
    }
    return t;
}();

}  // namespace

Token Tokenizer::next() {
    Token t;
    while (pos_ < d_.size()) {
        const char c = d_[pos_];
        if (c == '\r' || c == '\n') {  // line ends in the file carry no meaning
            ++pos_;
            continue;
        }
        if (c == '{') {
            ++pos_;
            t.type = Token::Type::GroupOpen;
            return t;
        }
        if (c == '}') {
            ++pos_;
            t.type = Token::Type::GroupClose;
            return t;
        }
        if (c == '\\') {
            ++pos_;
            if (pos_ >= d_.size()) {
                return t;  // a lone backslash at the end: nothing more to read
            }
            const char s = d_[pos_];
            if (isLetter(s)) {
                return controlWord();
            }
            ++pos_;
            if (s == '\'') {
                int value = 0;
                // Takes at most two digits: e4 gives 14 * 16 + 4 = 228, while 4g gives 4 and
                // leaves the g as text.
                for (int i = 0; i < 2 && pos_ < d_.size(); ++i) {
                    const int h = hexValue(d_[pos_]);
                    if (h < 0) {
                        break;
                    }
                    value = value * 16 + h;
                    ++pos_;
                }
                t.type = Token::Type::Hex;
                t.byte = static_cast<uint8_t>(value);
                return t;
            }
            t.type = Token::Type::Symbol;
            // Of a CR LF only the CR is used up here; the next call skips the LF.
            t.symbol = (s == '\r' || s == '\n') ? '\n' : s;
            return t;
        }
        const size_t start = pos_;
        while (pos_ < d_.size() && !kEndsText[static_cast<unsigned char>(d_[pos_])]) {
            ++pos_;
        }
        t.type = Token::Type::Text;
        t.text = d_.substr(start, pos_ - start);
        return t;
    }
    return t;
}

Token Tokenizer::controlWord() {
    Token t;
    t.type = Token::Type::Word;
    const size_t start = pos_;
    while (pos_ < d_.size() && isLetter(d_[pos_])) {
        ++pos_;
    }
    t.text = d_.substr(start, pos_ - start);
    bool negative = false;
    // A hyphen is a sign only before a digit; otherwise it stays in the input as text.
    if (pos_ + 1 < d_.size() && d_[pos_] == '-' && isDigit(d_[pos_ + 1])) {
        negative = true;
        ++pos_;
    }
    if (pos_ < d_.size() && isDigit(d_[pos_])) {
        t.hasParam = true;
        int64_t value = 0;
        constexpr int64_t kLimit = std::numeric_limits<int32_t>::max();
        while (pos_ < d_.size() && isDigit(d_[pos_])) {
            // Stops adding once past the limit, so value stays below 2147483647 * 10 + 10 and
            // cannot overflow; further digits are still skipped.
            if (value <= kLimit) {
                value = value * 10 + (d_[pos_] - '0');
            }
            ++pos_;
        }
        if (value > kLimit) {
            value = kLimit;
        }
        t.param = static_cast<int32_t>(negative ? -value : value);
    }
    if (pos_ < d_.size() && d_[pos_] == ' ') {
        ++pos_;  // the delimiting blank belongs to the word
    }
    // Comes after the delimiting blank is skipped, so that the data starts at the right byte. A
    // count beyond the input is cut to what is left; a missing or negative one gives empty data.
    if (t.text == "bin") {
        const size_t left = d_.size() - pos_;
        const size_t n = t.param > 0 ? static_cast<size_t>(t.param) : 0;
        t.type = Token::Type::Binary;
        t.text = d_.substr(pos_, n < left ? n : left);
        pos_ += t.text.size();
    }
    return t;
}

}  // namespace rtf
