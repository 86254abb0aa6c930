#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine::utf8 {

// Code points of UTF-8 text; a malformed byte becomes U+FFFD so odd input never stops drawing.
std::vector<char32_t> Decode(std::string_view text);
std::string Encode(const std::vector<char32_t>& codePoints);
std::string Encode(char32_t codePoint);
// Length in 16-bit units (a character outside the basic plane counts two), as C# strings count.
std::size_t Utf16Length(std::string_view text);

}  // namespace engine::utf8
