#include "tests/e2e/RunGame.h"

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/data/AtomicFile.h"

namespace e2e {

namespace fs = std::filesystem;

namespace {
std::string Quote(const std::string& s) {
    std::string q = "'";
    for (char c : s)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}
}  // namespace

DataFolder::DataFolder() {
    static std::atomic<int> counter{0};
    path = (fs::temp_directory_path() /
            ("ng-e2e-" + std::to_string(::getpid()) + "-" + std::to_string(counter++)))
               .string();
    fs::remove_all(path);
    fs::create_directories(path);
}

DataFolder::~DataFolder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

Run RunGame(const std::string& folder, const std::vector<std::string>& script,
            const std::vector<std::string>& extraArgs) {
    return RunGameBeside(folder, folder, script, extraArgs);
}

Run RunGameBeside(const std::string& scratch, const std::string& folder,
                  const std::vector<std::string>& script,
                  const std::vector<std::string>& extraArgs) {
    const std::string scriptFile = scratch + "/script.txt";
    const std::string outFile = scratch + "/out.jsonl";
    {
        std::ofstream out(scriptFile);
        for (const auto& line : script)
            out << line << '\n';
    }
    std::string command = Quote(NG_NIGHTGRILL_EXE) + " --headless --data-dir " + Quote(folder);
    for (const auto& arg : extraArgs)
        command += " " + Quote(arg);
    command += " --script " + Quote(scriptFile) + " > " + Quote(outFile) + " 2> " +
               Quote(scratch + "/err.txt");
    Run run;
    const int status = std::system(command.c_str());
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream lines(engine::ReadWholeFile(outFile).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        auto value = engine::ParseJsonLimited(line);
        run.lines.push_back(value ? *value : engine::OrderedJson("unparsable: " + line));
    }
    return run;
}

Output RunNightgrill(const std::string& folder, const std::vector<std::string>& args) {
    return RunNightgrillBeside(folder, folder, args);
}

Output RunNightgrillBeside(const std::string& scratch, const std::string& folder,
                           const std::vector<std::string>& args) {
    std::string command = Quote(NG_NIGHTGRILL_EXE) + " --data-dir " + Quote(folder);
    for (const std::string& arg : args)
        command += " " + Quote(arg);
    command += " > " + Quote(scratch + "/out.txt") + " 2> " + Quote(scratch + "/err.txt");
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1,
            engine::ReadWholeFile(scratch + "/out.txt").value_or(""),
            engine::ReadWholeFile(scratch + "/err.txt").value_or("")};
}

std::vector<engine::OrderedJson> RunScript(const std::vector<std::string>& script,
                                           const std::vector<std::string>& extraArgs) {
    DataFolder folder;
    return RunGame(folder.path, script, extraArgs).lines;
}

}  // namespace e2e
