// JSON strings written in place of the library's own writer, byte for byte as it writes them
// (raw UTF-8, the short escapes, \u00XX for other control bytes, and its replacement of broken
// UTF-8), eight bytes at a time where nothing needs escaping: a saved record's text is
// megabytes, mostly plain ASCII.
#include <cstdint>
#include <cstring>

#include <fmt/format.h>

#include "engine/data/Json.h"

namespace engine {

namespace {

using Word = std::uint64_t;
constexpr Word kOnes = 0x0101010101010101ull;
constexpr Word kLow7 = 0x7F7F7F7F7F7F7F7Full;
constexpr Word kHighs = 0x8080808080808080ull;

Word Load(const char* at) {
    Word word;
    std::memcpy(&word, at, sizeof word);
    return word;
}
// The high bit of each byte of `word` that is zero; exact, no borrow between bytes.
Word ZeroBytes(Word word) {
    return ~(((word & kLow7) + kLow7) | word | kLow7);
}
// The high bit of each byte below 0x20.
Word ControlBytes(Word word) {
    return ~(((word & kLow7) + kOnes * (0x80 - 0x20)) | word) & kHighs;
}
// The high bit of each quote and backslash: the bytes with a two-byte escape in plain text.
Word QuoteBytes(Word word) {
    return ZeroBytes(word ^ (kOnes * '"')) | ZeroBytes(word ^ (kOnes * '\\'));
}

// How many bytes a mask of high bits marks: summed into the top byte by one multiplication
// (no popcount instruction is assumed).
std::size_t CountMarked(Word highBits) {
    return static_cast<std::size_t>(((highBits >> 7) * kOnes) >> 56);
}

// Strict UTF-8, as the library's decoder takes it: no overlong forms, no surrogates, nothing
// past U+10FFFF.
bool IsValidUtf8(std::string_view text) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    for (std::size_t i = 0; i < size;) {
        if (size - i >= sizeof(Word) && (Load(text.data() + i) & kHighs) == 0) {
            i += sizeof(Word);
            continue;
        }
        const unsigned char lead = bytes[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        unsigned char low = 0x80, high = 0xBF;  // the allowed range of the second byte
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        if (size - i < length || bytes[i + 1] < low || bytes[i + 1] > high) return false;
        for (std::size_t k = 2; k < length; ++k)
            if (bytes[i + k] < 0x80 || bytes[i + k] > 0xBF) return false;
        i += length;
    }
    return true;
}

// The letter after the backslash of a two-byte escape; 0 for a byte without one.
char ShortEscape(unsigned char byte) {
    switch (byte) {
        case '"':
            return '"';
        case '\\':
            return '\\';
        case '\b':
            return 'b';
        case '\f':
            return 'f';
        case '\n':
            return 'n';
        case '\r':
            return 'r';
        case '\t':
            return 't';
        default:
            return 0;
    }
}

std::size_t EscapedLength(unsigned char byte) {
    return ShortEscape(byte) ? 2 : byte < 0x20 ? 6 : 1;
}

char* WriteEscaped(char* at, unsigned char byte) {
    if (const char letter = ShortEscape(byte)) {
        *at++ = '\\';
        *at = letter;
        return at + 1;
    }
    if (byte >= 0x20) {
        *at = static_cast<char>(byte);
        return at + 1;
    }
    return fmt::format_to(at, "\\u{:04x}", byte);
}

// The length of `text` written as a JSON string, without its quotes.
std::size_t EscapedLength(std::string_view text) {
    std::size_t length = 0, i = 0;
    for (; text.size() - i >= sizeof(Word); i += sizeof(Word)) {
        const Word word = Load(text.data() + i);
        if (ControlBytes(word) == 0) {
            length += sizeof(Word) + CountMarked(QuoteBytes(word));
        } else {
            for (std::size_t k = 0; k < sizeof(Word); ++k)
                length += EscapedLength(static_cast<unsigned char>(text[i + k]));
        }
    }
    for (; i < text.size(); ++i)
        length += EscapedLength(static_cast<unsigned char>(text[i]));
    return length;
}

}  // namespace

void AppendJsonString(std::string& out, std::string_view text) {
    if (!IsValidUtf8(text)) {
        out += OrderedJson(std::string(text))
                   .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        return;
    }
    const std::size_t start = out.size();
    out.resize(start + EscapedLength(text) + 2);
    char* at = out.data() + start;
    *at++ = '"';
    std::size_t i = 0;
    for (; text.size() - i >= sizeof(Word); i += sizeof(Word)) {
        const Word word = Load(text.data() + i);
        if ((ControlBytes(word) | QuoteBytes(word)) == 0) {
            std::memcpy(at, text.data() + i, sizeof word);
            at += sizeof word;
        } else {
            for (std::size_t k = 0; k < sizeof(Word); ++k)
                at = WriteEscaped(at, static_cast<unsigned char>(text[i + k]));
        }
    }
    for (; i < text.size(); ++i)
        at = WriteEscaped(at, static_cast<unsigned char>(text[i]));
    *at = '"';
}

}  // namespace engine
