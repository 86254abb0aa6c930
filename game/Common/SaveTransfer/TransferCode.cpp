/*
 * Turns a record's JSON into a pasteable code and back. Encode compresses, writes base64 and
 * appends a checksum of the uncompressed text. Decode undoes these steps in reverse and gives up
 * at the first one that fails, so a partial record never gets out. Read adds the game's own
 * demands: the JSON must load without a refused value and show a started game.
 */
#include "game/Common/SaveTransfer/TransferCode.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/data/Json.h"

namespace game::transfer_code {

namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
constexpr char kSeparator = '.';
constexpr std::size_t kChecksumDigits = 8;

// For version 1 this is "NG1."; Encode and Decode both take it from here, so a new version number
// makes Decode refuse the older codes.
std::string HeaderText() {
    return fmt::format("NG{}{}", kFormatVersion, kSeparator);
}

std::uint32_t Checksum(std::string_view bytes) {
    return static_cast<std::uint32_t>(
        crc32(0L, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

std::string ChecksumText(std::string_view bytes) {
    return fmt::format("{:08x}", Checksum(bytes));
}

std::string Compress(std::string_view bytes) {
    // compressBound gives the worst-case size for the buffer; compress2 then overwrites size with
    // the bytes really used, and the resize below cuts the rest. A failure is logged and yields an
    // empty string.
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    std::string out(size, '\0');
    const int result = compress2(reinterpret_cast<Bytef*>(out.data()), &size,
                                 reinterpret_cast<const Bytef*>(bytes.data()),
                                 static_cast<uLong>(bytes.size()), Z_BEST_COMPRESSION);
    if (result != Z_OK) engine::Debug::LogError("the record could not be compressed: {}", result);
    out.resize(result == Z_OK ? size : 0);
    return out;
}

// The whole stream inflated, or nullopt when it is broken, trails bytes or grows past the limit.
std::optional<std::string> Inflate(std::string_view packed) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) return std::nullopt;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = static_cast<uInt>(packed.size());
    std::string out;
    std::array<char, 16384> chunk{};
    int result = Z_OK;
    while (result == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = static_cast<uInt>(chunk.size());
        result = inflate(&stream, Z_NO_FLUSH);
        out.append(chunk.data(), chunk.size() - stream.avail_out);
        // Checked after each chunk, so a short code that expands enormously stops at most 16384
        // bytes past the 4 MiB limit. It also overrides Z_STREAM_END, so an oversized but complete
        // stream is refused too.
        if (out.size() > kMaxRecordBytes) result = Z_BUF_ERROR;
        // No progress with input left means the stream is cut short.
        if (result == Z_OK && stream.avail_out != 0 && stream.avail_in == 0) result = Z_BUF_ERROR;
    }
    const bool whole = result == Z_STREAM_END && stream.avail_in == 0;
    // Runs ahead of both returns, because zlib's internal state has to be released on failure as
    // well.
    inflateEnd(&stream);
    if (!whole) return std::nullopt;
    return out;
}

std::string ToBase64Url(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::uint32_t bits = 0;
    int held = 0;
    for (unsigned char byte : bytes) {
        // Old bits may shift out at the top: only the lowest held bits are still needed, and there
        // are never more than 13 of them here.
        bits = (bits << 8) | byte;
        held += 8;
        while (held >= 6) {
            held -= 6;
            out += kAlphabet[(bits >> held) & 0x3F];
        }
    }
    // Pads the last bits with zeros on the right. The byte "M" (01001101) gives 010011, which is
    // T, then 01 padded to 010000, which is Q: "TQ".
    if (held > 0) out += kAlphabet[(bits << (6 - held)) & 0x3F];
    return out;
}

// Strict: only the URL-safe alphabet, no padding, no bits left over.
std::optional<std::string> FromBase64Url(std::string_view text) {
    // A single character left over after groups of four carries six bits, too few for a byte.
    if (text.size() % 4 == 1) return std::nullopt;
    std::string out;
    out.reserve(text.size() * 3 / 4);
    std::uint32_t bits = 0;
    int held = 0;
    for (char c : text) {
        const std::size_t value = kAlphabet.find(c);
        if (value == std::string_view::npos) return std::nullopt;
        bits = (bits << 6) | static_cast<std::uint32_t>(value);
        held += 6;
        if (held >= 8) {
            held -= 8;
            out += static_cast<char>((bits >> held) & 0xFF);
        }
    }
    // The unused low bits must be zero, so that each byte string has one spelling: "TQ" leaves
    // 0000 and decodes to "M", while "TR" leaves 0001 and is refused.
    if ((bits & ((1u << held) - 1)) != 0) return std::nullopt;
    return out;
}

bool IsAsciiSpace(char c) {
    // The range from tab to carriage return also covers line feed, vertical tab and form feed.
    // Plain comparisons do not depend on the locale and accept negative char values, which
    // std::isspace does not.
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool HasStartedGame(const UserData& record) {
    return std::any_of(
        record.operationLogs.begin(), record.operationLogs.end(), [](const OperationLog& log) {
            return log._operationType == OperationType::StartGame && log._operationTime > 0;
        });
}

}  // namespace

std::string Encode(std::string_view recordJson) {
    return HeaderText() + ToBase64Url(Compress(recordJson)) + kSeparator + ChecksumText(recordJson);
}

std::optional<std::string> Decode(std::string_view code) {
    // The length is tested before the text is copied, so white space counts towards the limit.
    if (code.size() > kMaxCodeLength) return std::nullopt;
    std::string compact(code);
    compact.erase(std::remove_if(compact.begin(), compact.end(), IsAsciiSpace), compact.end());
    const std::string header = HeaderText();
    if (compact.compare(0, header.size(), header) != 0) return std::nullopt;
    const std::size_t last = compact.rfind(kSeparator);
    // The base64 alphabet has no dot, so the last dot must start the checksum. If it is the
    // header's own, as in "NG1.abcd", last is 3, below the header's size of 4, and the code is
    // refused.
    if (last < header.size() || compact.size() - last - 1 != kChecksumDigits) return std::nullopt;
    const std::optional<std::string> packed =
        FromBase64Url(std::string_view(compact).substr(header.size(), last - header.size()));
    if (!packed) return std::nullopt;
    std::optional<std::string> record = Inflate(*packed);
    // The checksum covers the inflated text, so it vouches for the whole chain. The comparison is
    // exact: upper-case hex digits do not match.
    if (!record || compact.compare(last + 1, kChecksumDigits, ChecksumText(*record)) != 0)
        return std::nullopt;
    return record;
}

std::optional<ImportedGame> Read(std::string_view code) {
    std::optional<std::string> json = Decode(code);
    if (!json) {
        engine::Debug::LogWarning("a save code was refused: not a whole code of version {}",
                                  kFormatVersion);
        return std::nullopt;
    }
    ImportedGame game;
    int refused = 0;
    // Success alone is not enough: the reader also counts the values it refused, and a single one
    // rejects the record.
    if (!engine::FromJsonOverwrite(*json, game.record, "imported record", &refused) ||
        refused != 0 || !HasStartedGame(game.record)) {
        engine::Debug::LogWarning("a save code was refused: its record is not a started game");
        return std::nullopt;
    }
    // Moved only after parsing has read the text, so the caller gets the original bytes and not a
    // re-serialised record.
    game.json = std::move(*json);
    return game;
}

}  // namespace game::transfer_code
