#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "game/Common/Player/UserData.h"

namespace game {

// A saved game as text a player can carry to another device: "NG<version>." then the record's
// JSON compressed (zlib) in URL-safe base64 without padding, then "." and the CRC-32 of the
// record's JSON in eight lower-case hex digits. The record's bytes come back exactly as given.
namespace transfer_code {

inline constexpr int kFormatVersion = 1;
inline constexpr const char* kInvalidMessage = "存档码无效";
// Far above a ten-year record; a longer code or a larger record inside one is not ours.
inline constexpr std::size_t kMaxCodeLength = 1u << 20;
inline constexpr std::size_t kMaxRecordBytes = 4u << 20;

std::string Encode(std::string_view recordJson);
// The record's JSON when the code is whole: its version known, its base64 and compressed data
// sound, its checksum right. White space anywhere in the code (a paste over several lines) is
// ignored. Safe for any input.
std::optional<std::string> Decode(std::string_view code);

// A code taken as a game: decoded, read by the record's own reader without a single value
// refused, and holding a started game. The JSON text comes with it, byte for byte.
struct ImportedGame {
    UserData record;
    std::string json;
};
std::optional<ImportedGame> Read(std::string_view code);

}  // namespace transfer_code

}  // namespace game
