#include "engine/ui/LineBreaker.h"

#include <deque>
#include <string_view>

#include "engine/core/Utf8.h"

namespace engine {

namespace {

constexpr std::u32string_view kClosing = U"，。、；：？！）》」』】〕〉”’…·%,.;:?!)]}";
constexpr std::u32string_view kOpening = U"（《「『【〔〈“‘([{";

bool IsClosing(char32_t c) {
    return kClosing.find(c) != std::u32string_view::npos;
}
bool IsOpening(char32_t c) {
    return kOpening.find(c) != std::u32string_view::npos;
}
// Letters, digits and Latin punctuation stick together into words.
bool IsWordChar(char32_t c) {
    return c > ' ' && c < 0x2E80 && !IsOpening(c) && c != U'…' && c != U'·' && c != U'“' &&
           c != U'”' && c != U'‘' && c != U'’';
}

struct Unit {
    std::vector<char32_t> chars;
    bool space = false;
};

std::deque<Unit> Tokenize(const std::vector<char32_t>& text) {
    std::deque<Unit> units;
    bool inWord = false;
    for (char32_t c : text) {
        if (c == ' ' || c == '\t') {
            units.push_back({{U' '}, true});
            inWord = false;
        } else if (IsWordChar(c)) {
            if (!inWord) units.push_back({});
            units.back().chars.push_back(c);
            inWord = true;
        } else {
            units.push_back({{c}, false});
            inWord = false;
        }
    }
    return units;
}

class LineBuilder {
  public:
    LineBuilder(float maxWidth, const std::function<float(std::string_view)>& width,
                std::vector<std::string>& out)
        : max_(maxWidth), width_(width), out_(out) {}

    void Paragraph(const std::vector<char32_t>& text) {
        std::deque<Unit> pending = Tokenize(text);
        while (!pending.empty()) {
            Unit unit = std::move(pending.front());
            pending.pop_front();
            const float w = width_(utf8::Encode(unit.chars));
            if (line_.empty() && unit.space && wrapped_) continue;
            if (!unit.space && unit.chars.size() > 1 && w > max_) {
                // A word longer than a line: cut it into characters.
                for (auto it = unit.chars.rbegin(); it != unit.chars.rend(); ++it)
                    pending.push_front({{*it}, false});
            } else if (line_.empty() || lineWidth_ + w <= max_) {
                Append(std::move(unit), w);
            } else if (unit.space) {
                Flush(true);
            } else if (IsClosing(unit.chars.front())) {
                // Closing punctuation takes the character before it to the next line; it only
                // hangs past the edge when that would leave the line empty.
                if (line_.size() < 2 || line_.back().space ||
                    IsClosing(line_.back().chars.back())) {
                    Append(std::move(unit), w);
                    continue;
                }
                Unit last = std::move(line_.back());
                line_.pop_back();
                Flush(true);
                pending.push_front(std::move(unit));
                pending.push_front(std::move(last));
            } else {
                std::deque<Unit> carried;
                while (line_.size() > 1 && !line_.back().space &&
                       IsOpening(line_.back().chars.back())) {
                    carried.push_front(std::move(line_.back()));
                    line_.pop_back();
                }
                Flush(true);
                for (Unit& c : carried) {
                    const float carriedWidth = width_(utf8::Encode(c.chars));
                    Append(std::move(c), carriedWidth);
                }
                pending.push_front(std::move(unit));
            }
        }
        Flush(false);
    }

  private:
    void Append(Unit unit, float w) {
        line_.push_back(std::move(unit));
        lineWidth_ += w;
    }
    void Flush(bool wrapped) {
        while (wrapped && !line_.empty() && line_.back().space)
            line_.pop_back();
        std::string text;
        for (const Unit& u : line_)
            text += utf8::Encode(u.chars);
        out_.push_back(std::move(text));
        line_.clear();
        lineWidth_ = 0;
        wrapped_ = wrapped;
    }

    float max_;
    const std::function<float(std::string_view)>& width_;
    std::vector<std::string>& out_;
    std::vector<Unit> line_;
    float lineWidth_ = 0;
    bool wrapped_ = false;
};

}  // namespace

std::vector<std::string> BreakLines(std::string_view text, float maxWidth,
                                    const std::function<float(std::string_view)>& width) {
    std::vector<std::string> lines;
    LineBuilder builder(maxWidth, width, lines);
    std::vector<char32_t> paragraph;
    for (char32_t c : utf8::Decode(text)) {
        if (c == '\n') {
            builder.Paragraph(paragraph);
            paragraph.clear();
        } else if (c != '\r') {
            paragraph.push_back(c);
        }
    }
    builder.Paragraph(paragraph);
    return lines;
}

}  // namespace engine
