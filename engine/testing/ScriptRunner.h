#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/data/Json.h"

namespace engine {

// A command that cannot be carried out; its text becomes the line's "error".
struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Runs automation commands, one a line ('#' starts a comment), and answers each with one
// JSON object: {"cmd":"<command>","ok":true, ...} or "ok":false with "error".
class ScriptRunner {
  public:
    struct Command {
        std::string name;
        std::vector<std::string> args;  // split on whitespace
        std::string rest;               // everything after the name, as typed
    };
    // Fills `reply` with the fields of its line; throws ScriptError to fail.
    using Handler = std::function<void(const Command& command, OrderedJson& reply)>;

    ScriptRunner();
    void Register(const std::string& name, Handler handler);
    bool Has(const std::string& name) const { return handlers_.count(name) != 0; }

    // The answer to one line; null for a blank line or a comment.
    OrderedJson RunLine(const std::string& line);
    // Runs every line of `in`, writing each answer to `out` and flushing it before reading on.
    // Stops early when the game asks to quit. Returns the number of failed commands.
    int RunStream(std::istream& in, std::ostream& out);

    // The finite number `text` spells, all of it; throws ScriptError otherwise.
    static double ParseNumber(const std::string& text);
    // Runs frames of 1/60 s; stops early when the game asks to quit.
    static void RunFrames(long long count);

  private:
    std::map<std::string, Handler> handlers_;
};

}  // namespace engine
