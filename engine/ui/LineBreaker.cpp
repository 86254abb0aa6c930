/*
 * Fills lines greedily with units, a unit being a word, a single space or one other character.
 * BreakLines hands each paragraph to one LineBuilder, which queues the units, closes lines as they
 * fill, evens out the last two and appends the encoded result to the output list. Units that a
 * punctuation rule takes off a full line go back to the front of the queue or straight onto the
 * next line. The same builder serves all paragraphs, so each must end with Flush(false) to reset
 * the line state. SplitParagraphs bypasses the builder and cuts only at '\n'.
 */
#include "engine/ui/LineBreaker.h"

#include <deque>
#include <iterator>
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
    // The quotes, the ellipsis and the middle dot lie below 0x2E80, so they are excluded by hand.
    // A comma does count: "ok," is one unit, and the comma stays with its word unless the word is
    // cut.
    return c > ' ' && c < 0x2E80 && !IsOpening(c) && c != U'…' && c != U'·' && c != U'“' &&
           c != U'”' && c != U'‘' && c != U'’';
}

// The piece that moves between lines as a whole. Tokenize never leaves chars empty, which the
// front() and back() calls below rely on.
struct Unit {
    std::vector<char32_t> chars;
    bool space = false;
};

// Each blank is a unit of its own and a tab becomes a space: "a", two blanks and "b" give four
// units.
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

// Keeps references to the width callback and the output list, so both must outlive it.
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
            // Units are measured alone and their widths summed, so lineWidth_ takes no account of
            // kerning between units.
            const float w = width_(utf8::Encode(unit.chars));
            // Spaces at the start of a wrapped line are dropped. On a paragraph's first line
            // wrapped_ is false, so an indent stays.
            if (line_.empty() && unit.space && wrapped_) {
                lineAfterSpace_ = true;
                continue;
            }
            // The size check ends the cutting: the pieces return as single characters, which this
            // branch no longer takes. They first fill what is left of the current line.
            if (!unit.space && unit.chars.size() > 1 && w > max_) {
                // A word longer than a line: cut it into characters.
                for (auto it = unit.chars.rbegin(); it != unit.chars.rend(); ++it)
                    pending.push_front({{*it}, false});
            } else if (line_.empty() || lineWidth_ + w <= max_) {
                // An empty line accepts a unit of any width; otherwise a character wider than max_
                // would be put back forever.
                Append(std::move(unit), w);
            } else if (unit.space) {
                Flush(true);
            } else if (IsClosing(unit.chars.front())) {
                // Closing punctuation takes the character before it, and the closing marks
                // already after that one ("……"), to the next line; it only hangs past the edge
                // when that would leave the line empty.
                std::size_t from = line_.size();
                while (from > 0 && !line_[from - 1].space &&
                       IsClosing(line_[from - 1].chars.back()))
                    --from;
                // The mark also hangs when a space precedes the marks, since there is no character
                // to take along.
                if (from < 2 || line_[from - 1].space) {
                    Append(std::move(unit), w);
                    continue;
                }
                // With characters 10 wide and max_ 50, "甲乙丙丁戊" is full when "。" arrives: 戊 moves,
                // "甲乙丙丁" is flushed, and 戊 and "。" are queued again for the next line.
                std::vector<Unit> moved(std::make_move_iterator(line_.begin() + from - 1),
                                        std::make_move_iterator(line_.end()));
                line_.erase(line_.begin() + from - 1, line_.end());
                Flush(true);
                pending.push_front(std::move(unit));
                for (auto it = moved.rbegin(); it != moved.rend(); ++it)
                    pending.push_front(std::move(*it));
            } else {
                // Trailing opening marks go down with the next unit, but one unit always stays so
                // that the loop advances. The marks are measured again because Flush has reset
                // lineWidth_.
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
        // Runs even when nothing was queued, so an empty paragraph yields one empty line and blank
        // lines survive.
        Flush(false);
        BalanceLastLine();
        for (const Line& line : lines_) {
            std::string encoded;
            for (const Unit& u : line.units)
                encoded += utf8::Encode(u.chars);
            out_.push_back(std::move(encoded));
        }
        lines_.clear();
    }

  private:
    static std::size_t CharCount(const std::vector<Unit>& line) {
        std::size_t n = 0;
        for (const Unit& u : line)
            n += u.chars.size();
        return n;
    }
    float Width(const std::vector<Unit>& line) const {
        std::vector<char32_t> chars;
        for (const Unit& u : line)
            chars.insert(chars.end(), u.chars.begin(), u.chars.end());
        return width_(utf8::Encode(chars));
    }

    // A paragraph never ends with a line of one or two characters ("励。") while the line above
    // can spare some: characters move down until the last line has three, as long as the line
    // above keeps three and no line starts with closing or ends with opening punctuation. Lines
    // broken at a space (Latin words) stay as they are.
    void BalanceLastLine() {
        constexpr std::size_t kShortest = 3;
        if (lines_.size() < 2 || lines_.back().afterSpace || lines_.back().units.empty() ||
            CharCount(lines_.back().units) >= kShortest)
            return;
        // Works on copies, so an early return leaves the greedy break untouched. For "甲乙丙丁" above
        // "戊。", moving 丁 gives three characters on both lines and is accepted.
        std::vector<Unit> above = lines_[lines_.size() - 2].units;
        std::vector<Unit> last = lines_.back().units;
        while (!above.empty()) {
            last.insert(last.begin(), std::move(above.back()));
            above.pop_back();
            // Also ensures that `above` is not empty when above.back() is read below.
            if (CharCount(above) < kShortest || Width(last) > max_) return;
            if (CharCount(last) >= kShortest && !IsClosing(last.front().chars[0]) &&
                !IsOpening(above.back().chars.back())) {
                lines_[lines_.size() - 2].units = std::move(above);
                lines_.back().units = std::move(last);
                return;
            }
        }
    }

    void Append(Unit unit, float w) {
        line_.push_back(std::move(unit));
        lineWidth_ += w;
    }
    void Flush(bool wrapped) {
        bool droppedSpace = false;
        // Only a wrap strips trailing spaces; a paragraph's last line keeps them.
        while (wrapped && !line_.empty() && line_.back().space) {
            line_.pop_back();
            droppedSpace = true;
        }
        // lineAfterSpace_ still describes the break before this line; it is overwritten for the
        // next one only afterwards.
        lines_.push_back({std::move(line_), lineAfterSpace_});
        line_.clear();
        lineAfterSpace_ = droppedSpace;
        lineWidth_ = 0;
        wrapped_ = wrapped;
    }

    float max_;
    const std::function<float(std::string_view)>& width_;
    std::vector<std::string>& out_;
    std::vector<Unit> line_;
    struct Line {
        std::vector<Unit> units;
        bool afterSpace;  // the break before it dropped a space
    };
    std::vector<Line> lines_;  // of the paragraph being broken
    bool lineAfterSpace_ = false;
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
    // The text after the last '\n' is a paragraph even when empty, so "a\n" gives two lines.
    builder.Paragraph(paragraph);
    return lines;
}

std::vector<std::string> SplitParagraphs(std::string_view text) {
    // Starting with one line makes empty text return one empty string, as BreakLines does.
    std::vector<std::string> lines(1);
    for (char32_t c : utf8::Decode(text)) {
        if (c == '\n')
            lines.emplace_back();
        else if (c != '\r')
            lines.back() += utf8::Encode(c);
    }
    return lines;
}

}  // namespace engine
