#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/Json.h"

namespace engine {
class ScriptRunner;
}

namespace autoplay {

// The game as the bot sees and touches it: only the automation commands a script could send,
// answered in the same process. Acting waits one frame, as the commands do.
class Screen {
  public:
    explicit Screen(engine::ScriptRunner& runner) : runner_(runner) {}

    // A click through the real raycast; false when nothing took it.
    bool Click(const std::string& path);
    // The text shown at PATH, or none when it is not on screen.
    std::optional<std::string> Text(const std::string& path);
    // The whole number a label shows first ("12 串", "¥ 900", "￥-20"), or none.
    std::optional<int> Number(const std::string& path);
    bool Active(const std::string& path);
    // How many objects on screen PATH matches.
    int Count(const std::string& path);
    // The subtree at PATH (names, active flags, texts); null when it is not on screen.
    engine::OrderedJson Tree(const std::string& path);

    void Frames(int count);
    // Frames run since the bot started, 60 a second.
    long long frame() const { return frame_; }
    bool QuitRequested();

    std::string Scene();
    // Game clock: "2026-05-22" and the hour of day.
    std::string Date();
    int Hour();
    // The live record, as the `state` command shows it.
    engine::OrderedJson Record();
    // Sound keys played since the last call.
    std::vector<std::string> Sounds();
    // The toast on screen, if any.
    std::optional<std::string> Toast();

  private:
    engine::OrderedJson Ask(const std::string& line);
    // Ask for a question whose answer only a frame can change, answered once between frames.
    engine::OrderedJson Look(const std::string& line);

    engine::ScriptRunner& runner_;
    long long frame_ = 0;
    std::map<std::string, engine::OrderedJson> looked_;  // since frame `lookedAt_`
    long long lookedAt_ = -1;
};

// The first whole number in a text, negative when a minus stands just before it.
std::optional<int> LeadingNumber(const std::string& text);

// The children of a `tree` node that are on screen.
std::vector<engine::OrderedJson> ActiveChildren(const engine::OrderedJson& node);
// The text of the first active descendant of `node` named `name`, or "".
std::string TextIn(const engine::OrderedJson& node, const std::string& name);

}  // namespace autoplay
