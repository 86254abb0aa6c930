#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/data/Json.h"

namespace e2e {

// A fresh data folder for one test, removed when it goes.
struct DataFolder {
    DataFolder();
    ~DataFolder();
    std::string path;
};

struct Run {
    int exitCode = -1;
    std::vector<engine::OrderedJson> lines;  // one per command
    std::vector<std::string> commands;       // the script's lines that are commands

    // The answer to the `nth` (from 0) command that is `command` word for word ("clock set",
    // "text countText") or, when `command` is a single word, has it for its name ("toast").
    // A check finds its answer by what was asked, so a step added to a script moves no other
    // check. No such command, or an answer for another one (the answers out of step), fails the
    // test.
    engine::OrderedJson Answer(const std::string& command, std::size_t nth = 0) const;
};

// Runs `nightgrill --headless --data-dir FOLDER [extra args] --script FILE` on the lines.
Run RunGame(const std::string& folder, const std::vector<std::string>& script,
            const std::vector<std::string>& extraArgs = {});
// The same with the script, answers and errors kept in `scratch`, so a data folder that takes
// no more writes still runs.
Run RunGameBeside(const std::string& scratch, const std::string& folder,
                  const std::vector<std::string>& script,
                  const std::vector<std::string>& extraArgs = {});
// The same in a throw-away folder.
Run RunScript(const std::vector<std::string>& script,
              const std::vector<std::string>& extraArgs = {});

// Runs `nightgrill --data-dir FOLDER [args]` as it is, without a script.
struct Output {
    int exitCode = -1;
    std::string out, err;
};
Output RunNightgrill(const std::string& folder, const std::vector<std::string>& args);
// The same with its output kept in `scratch`.
Output RunNightgrillBeside(const std::string& scratch, const std::string& folder,
                           const std::vector<std::string>& args);

// Runs `nightgrill ARGS` with `environment` added, its output kept in `scratch`/out.txt and
// err.txt; one that has not ended after `seconds` is killed, and `inTime` is then false.
struct Ended {
    bool inTime = false;
    Output output;
};
Ended RunNightgrillWithin(int seconds, const std::string& scratch,
                          const std::vector<std::string>& args,
                          const std::vector<std::pair<std::string, std::string>>& environment);

}  // namespace e2e
