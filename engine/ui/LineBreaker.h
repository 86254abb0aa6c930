#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Splits text into lines no wider than `maxWidth` (in the units of `width`). Explicit '\n'
// always breaks. Latin words break only at spaces (a word wider than a line is cut); Chinese
// breaks between any two characters, except that closing punctuation ("，" "。" "）" ...) never
// starts a line and opening punctuation ("（" "《" "“" ...) never ends one. A paragraph's last
// line has at least three characters when the line above can spare them.
std::vector<std::string> BreakLines(std::string_view text, float maxWidth,
                                    const std::function<float(std::string_view)>& width);
// The lines of text that is never wrapped: those of BreakLines at an unbounded width, found
// without measuring a character.
std::vector<std::string> SplitParagraphs(std::string_view text);

}  // namespace engine
