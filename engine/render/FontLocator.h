#pragma once

#include <optional>
#include <string>

#include "engine/ui/Font.h"

namespace engine {

// The system's Simplified-Chinese sans-serif face through fontconfig (Noto Sans CJK SC is
// face 2 of its .ttc), or nullopt when no installed font covers Chinese.
std::optional<Font> FindChineseFont();
// A font file given by the player: its Simplified-Chinese face when it holds several, else its
// first face that has Chinese characters; nullopt (with `why` filled) when it is unusable.
std::optional<Font> FontFromFile(const std::string& path, std::string& why);

}  // namespace engine
