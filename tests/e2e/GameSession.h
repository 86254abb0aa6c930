#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "engine/data/Json.h"

namespace e2e {

// The game driven step by step, as another program drives it: `nightgrill --headless
// --data-dir FOLDER [extra args] --script -`, one command written and its one answer line read
// before the next. The game's log goes to FOLDER/err.txt.
class GameSession {
  public:
    GameSession(const std::string& folder, const std::vector<std::string>& extraArgs);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // The answer to one command; a JSON string "no answer: ..." when the game gave none.
    engine::OrderedJson Send(const std::string& command);
    // The `text` of an object, or "" when it is not found.
    std::string Text(const std::string& path);
    // Ends the input as the end of a script does; the game's exit code.
    int Finish();
    // Ends the game at once, as a crash or the system would (SIGKILL), and waits for its end.
    void Kill();

  private:
    pid_t pid_ = -1;
    int toGame_ = -1;
    int fromGame_ = -1;
    std::string pending_;
};

}  // namespace e2e
