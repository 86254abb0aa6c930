#include "engine/testing/ScriptRunner.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <istream>
#include <ostream>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/data/PreferenceStore.h"

namespace engine {

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
// One command runs at most a day of game time; a longer count is a typing mistake that would
// otherwise hold the script for hours.
constexpr double kMaxSeconds = 24 * 60 * 60;
// About 5,184,000 frames: 86,400 seconds at 60 frames each.
constexpr double kMaxFrames = kMaxSeconds / kFrameSeconds;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The set includes '\r', which getline leaves at the end of lines with Windows endings. Text of
// whitespace alone returns early, because substr would throw on npos.
std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    const auto last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}

// The words of a line, split on white space as an input stream splits them, without making one:
// a bot asks some hundred thousand questions an evening.
std::vector<std::string> Words(std::string_view line) {
    constexpr std::string_view kSpace = " \t\n\v\f\r";
    std::vector<std::string> words;
    for (std::size_t at = line.find_first_not_of(kSpace); at != std::string_view::npos;) {
        const std::size_t end = std::min(line.find_first_of(kSpace, at), line.size());
        words.emplace_back(line.substr(at, end - at));
        at = line.find_first_not_of(kSpace, end);
    }
    return words;
}

// Both limits are inclusive. ParseNumber has already refused NaN, which would pass both
// comparisons.
double OneNumberIn(const ScriptRunner::Command& c, double max, const char* unit) {
    if (c.args.size() != 1) throw ScriptError("expects one number");
    const double value = ScriptRunner::ParseNumber(c.args[0]);
    if (value < 0 || value > max)
        throw ScriptError(fmt::format("{} is out of range: from 0 to {} {} (a day)", c.args[0],
                                      static_cast<long long>(max), unit));
    return value;
}

}  // namespace

// strtod, because the web build's standard library has no floating-point from_chars; the
// spellings strtod takes beyond plain decimals (spaces, a leading '+', hex, "infinity") are
// refused first.
double ScriptRunner::ParseNumber(const std::string& text) {
    // The filter looks at characters, not their order: "1e3" passes and gives 1000, while "1-2"
    // passes here but is refused below, because strtod stops after the "1".
    const bool decimal = !text.empty() && text[0] != '+' &&
                         text.find_first_not_of("0123456789.eE+-") == std::string::npos;
    char* end = nullptr;
    const double value = decimal ? std::strtod(text.c_str(), &end) : 0.0;
    // The finite test catches overflow, such as "1e999", which strtod consumes whole but returns
    // as infinity.
    if (!decimal || end != text.c_str() + text.size() || !std::isfinite(value))
        throw ScriptError("not a number: " + text);
    return value;
}

// The quit flag is tested before each frame, so no frame runs once it is set. A count of zero or
// less runs none.
void ScriptRunner::RunFrames(long long count) {
    for (long long i = 0; i < count && !Engine::QuitRequested(); ++i)
        Engine::Step(kFrameSeconds);
}

ScriptRunner::ScriptRunner() {
    Register("frames", [](const Command& c, OrderedJson& reply) {
        // The cast drops a fraction: "frames 2.9" runs 2 frames.
        RunFrames(static_cast<long long>(OneNumberIn(c, kMaxFrames, "frames")));
        reply["time"] = Time::unscaledTime();
    });
    Register("wait", [](const Command& c, OrderedJson& reply) {
        const double seconds = OneNumberIn(c, kMaxSeconds, "seconds");
        // Rounds up so that the wait is never shorter than asked: 0.02 s is 1.2 frames and runs 2.
        // The small subtraction absorbs rounding error, so that 0.1 s stays at 6 frames even if
        // the division lands just above 6.
        RunFrames(static_cast<long long>(std::ceil(seconds / kFrameSeconds - 1e-9)));
        reply["time"] = Time::unscaledTime();
    });
    Register("scene", [](const Command& c, OrderedJson& reply) {
        // The name is taken from c.rest, so it may contain spaces. Without a name the command only
        // reports the active scene.
        if (!c.args.empty()) {
            if (!SceneManager::HasScene(c.rest)) throw ScriptError("no scene named " + c.rest);
            SceneManager::LoadScene(c.rest);
            Engine::Step(kFrameSeconds);  // the load happens at the end of a frame
        }
        reply["scene"] = SceneManager::ActiveSceneName();
    });
    Register("log",
             [](const Command&, OrderedJson& reply) { reply["log"] = Debug::TakeCaptured(); });
}

// Registering a name again replaces its handler, including those set by the constructor.
void ScriptRunner::Register(const std::string& name, Handler handler) {
    handlers_[name] = std::move(handler);
}

OrderedJson ScriptRunner::RunLine(const std::string& rawLine) {
    // Editors on some systems start a file with a byte-order mark; it is no part of a command.
    const std::string_view unmarked = std::string_view(rawLine).starts_with(kByteOrderMark)
                                          ? std::string_view(rawLine).substr(kByteOrderMark.size())
                                          : std::string_view(rawLine);
    const std::string line = Trim(std::string(unmarked));
    if (line.empty() || line[0] == '#') return nullptr;
    Command command;
    command.args = Words(line);
    if (!command.args.empty()) {
        command.name = std::move(command.args.front());
        command.args.erase(command.args.begin());
    }
    command.rest = Trim(line.substr(command.name.size()));

    OrderedJson reply = OrderedJson::object();
    reply["cmd"] = command.name;
    reply["ok"] = true;
    auto it = handlers_.find(command.name);
    try {
        if (it == handlers_.end()) throw ScriptError("unknown command");
        it->second(command, reply);
    } catch (const std::exception& e) {
        reply = OrderedJson::object();
        reply["cmd"] = command.name;
        reply["ok"] = false;
        reply["error"] = e.what();
    }
    // The answer comes once the command's writes are done: a script, and whatever reads the
    // data folder between two answers, meet the same state on every run.
    PreferenceStore::Instance().WaitForWrites();
    return reply;
}

int ScriptRunner::RunStream(std::istream& in, std::ostream& out) {
    int failures = 0;
    // Quit is tested before getline, so after a quit the runner does not wait for another line of
    // input.
    for (std::string line; !Engine::QuitRequested() && std::getline(in, line);) {
        OrderedJson reply = RunLine(line);
        if (reply.is_null()) continue;
        if (!reply["ok"].get<bool>()) ++failures;
        out << DumpJson(reply) << '\n' << std::flush;
    }
    return failures;
}

}  // namespace engine
