// JSON strings written in place of the library's own writer, byte for byte as it writes them
// (raw UTF-8, the short escapes, \u00XX for other control bytes, and its replacement of broken
// UTF-8), eight bytes at a time where nothing needs escaping: a saved record's text is
// megabytes, mostly plain ASCII.
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

#include <fmt/format.h>

#include "engine/data/Json.h"

namespace engine {

namespace {

// The bytes of a word are taken lowest first: the first marked byte is the lowest mark.
static_assert(std::endian::native == std::endian::little);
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

// The length of `text` written as a JSON string (without its quotes), or nullopt when it is
// not strict UTF-8 as the library's decoder takes it: no overlong forms, no surrogates,
// nothing past U+10FFFF. One pass: a record's text is megabytes.
std::optional<std::size_t> EscapedLengthOfUtf8(std::string_view text) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    std::size_t length = 0;
    for (std::size_t i = 0; i < size;) {
        if (size - i >= sizeof(Word)) {
            const Word word = Load(text.data() + i);
            if ((word & kHighs) == 0) {
                if (ControlBytes(word) == 0) {
                    length += sizeof(Word) + CountMarked(QuoteBytes(word));
                } else {
                    for (std::size_t k = 0; k < sizeof(Word); ++k)
                        length += EscapedLength(bytes[i + k]);
                }
                i += sizeof(Word);
                continue;
            }
        }
        const unsigned char lead = bytes[i];
        if (lead < 0x80) {
            length += EscapedLength(lead);
            ++i;
            continue;
        }
        std::size_t sequence = 0;
        unsigned char low = 0x80, high = 0xBF;  // the allowed range of the second byte
        if (lead >= 0xC2 && lead <= 0xDF) {
            sequence = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            sequence = 3;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            sequence = 4;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            return std::nullopt;
        }
        if (size - i < sequence || bytes[i + 1] < low || bytes[i + 1] > high) return std::nullopt;
        for (std::size_t k = 2; k < sequence; ++k)
            if (bytes[i + k] < 0x80 || bytes[i + k] > 0xBF) return std::nullopt;
        length += sequence;  // nothing above 0x7F is escaped
        i += sequence;
    }
    return length;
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

// Writes `text`, known to escape to `at`'s room exactly, without touching a byte past it.
void WriteEscapedText(char* at, std::string_view text) {
    // Each word is stored whole, and after each byte it escapes (found in the word's mask: a
    // record's text has a quote every few bytes) the rest of the word is stored again one place
    // on, so runs of plain bytes are copied at once. Escapes only lengthen the text: with two
    // words left to read, a word stored stays inside the room.
    const char* from = text.data();
    const char* const end = from + text.size();
    while (end - from >= static_cast<std::ptrdiff_t>(2 * sizeof(Word))) {
        const Word word = Load(from);
        std::memcpy(at, &word, sizeof word);
        std::size_t written = 0;  // of the word's bytes
        for (Word marks = ControlBytes(word) | QuoteBytes(word); marks != 0; marks &= marks - 1) {
            const auto escapedAt = static_cast<std::size_t>(std::countr_zero(marks) / 8);
            at += escapedAt - written;
            const char escaped = from[escapedAt];
            if (escaped == '"' || escaped == '\\') {  // most of them: the record's own quotes
                at[0] = '\\';
                at[1] = escaped;
                at += 2;
            } else {
                at = WriteEscaped(at, static_cast<unsigned char>(escaped));
            }
            written = escapedAt + 1;
            const Word rest = written < sizeof word ? word >> (8 * written) : 0;
            std::memcpy(at, &rest, sizeof rest);
        }
        at += sizeof word - written;
        from += sizeof word;
    }
    for (; from < end; ++from)
        at = WriteEscaped(at, static_cast<unsigned char>(*from));
}

void AppendAsTheLibrary(std::string& out, std::string_view text) {
    out += OrderedJson(std::string(text))
               .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Room for the quotes and `length` bytes between them at the end of `out`: where they go.
char* MakeRoom(std::string& out, std::size_t length) {
    const std::size_t start = out.size();
    out.resize(start + length + 2);
    out[start] = '"';
    out.back() = '"';
    return out.data() + start + 1;
}

}  // namespace

void AppendJsonString(std::string& out, std::string_view text) {
    const std::optional<std::size_t> length = EscapedLengthOfUtf8(text);
    if (!length) return AppendAsTheLibrary(out, text);
    WriteEscapedText(MakeRoom(out, *length), text);
}

void AppendEscapedJson(std::string& out, std::string_view json) {
    for (const char c : json) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
}

}  // namespace engine
