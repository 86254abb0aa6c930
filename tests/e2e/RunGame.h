#pragma once

#include <string>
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
};

// Runs `nightgrill --headless --data-dir FOLDER [extra args] --script FILE` on the lines.
Run RunGame(const std::string& folder, const std::vector<std::string>& script,
            const std::vector<std::string>& extraArgs = {});
// Runs `nightgrill --data-dir FOLDER [args]` as it is, without a script.
struct Output {
    int exitCode = -1;
    std::string out, err;
};
Output RunNightgrill(const std::string& folder, const std::vector<std::string>& args);

// The same in a throw-away folder; just the answers.
std::vector<engine::OrderedJson> RunScript(const std::vector<std::string>& script,
                                           const std::vector<std::string>& extraArgs = {});

struct Exit {
    int code = -1;
    std::string errors;  // what it wrote to stderr
};
// Runs `nightgrill --headless ARGS` in a throw-away data folder, nothing on its input.
Exit RunCommandLine(const std::vector<std::string>& args);

}  // namespace e2e
