// Splits RTF bytes into groups, control words and symbols, text runs, hex
// escapes and binary data. Any byte sequence is accepted: whatever does not
// fit the grammar is read leniently, and every call consumes input, so a
// reader built on it cannot loop forever.
#pragma once

#include <cstdint>
#include <string_view>

namespace rtf {

struct Token {
    enum class Type { End, GroupOpen, GroupClose, Word, Symbol, Text, Hex, Binary };
    Type type = Type::End;
    std::string_view text;  ///< Word: its name; Text: the run of plain bytes; Binary: the data
    int32_t param = 0;      ///< Word: its number, saturated to 32 bits (0 when absent)
    bool hasParam = false;
    char symbol = 0;   ///< Symbol: the character after the backslash
    uint8_t byte = 0;  ///< Hex: the byte value
};

/// The value of a hex digit, -1 for any other character.
inline int hexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

class Tokenizer {
public:
    explicit Tokenizer(std::string_view data) : d_(data) {}

    /// The next token; Type::End once the data is used up. A "\binN" word
    /// comes back as one Binary token carrying the following N bytes.
    Token next();

private:
    Token controlWord();
    std::string_view d_;
    size_t pos_ = 0;
};

}  // namespace rtf
