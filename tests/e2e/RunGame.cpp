/*
 * Starts the game executable as a child process and gathers its exit code and output, for scripts
 * as one JSON value per output line. The script runners write the script to a file, run a quoted
 * shell command and read the answers back once it has ended. Run::Answer then pairs commands and
 * answers by index alone, so this code and the game must agree on which script lines are commands.
 * The time-limited runner forks and execs without a shell, so the pid it polls and kills is the
 * game's own. An exit code of -1 means the child did not exit normally.
 */
#include "tests/e2e/RunGame.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>
#include <thread>

#include <gtest/gtest.h>

#include "engine/data/AtomicFile.h"

namespace e2e {

namespace fs = std::filesystem;

namespace {
// A single quote cannot be escaped inside single quotes, so each one closes the string, adds an
// escaped quote and opens it again: it's becomes 'it'\''s'. An empty argument becomes '' and so
// still counts as an argument.
std::string Quote(const std::string& s) {
    std::string q = "'";
    for (char c : s)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// The command a script line gives, read as the game reads it; "" for a comment or a blank line.
std::string CommandOf(std::string_view line) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // The mark is not in the blank set below, so left in place it would hide a leading # and
    // become part of the command's name.
    if (line.starts_with(kByteOrderMark)) line.remove_prefix(kByteOrderMark.size());
    const auto first = line.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos || line[first] == '#') return "";
    const auto last = line.find_last_not_of(" \t\r\n");
    // Both ends are inclusive, hence the + 1: in "  clock set\r" first is 2 and last is 10, which
    // gives the 9 characters of "clock set".
    return std::string(line.substr(first, last - first + 1));
}

std::string NameOf(const std::string& command) {
    return command.substr(0, command.find_first_of(" \t"));
}

bool Asks(const std::string& command, const std::string& asked) {
    // "clock" therefore also counts every "clock set ..." before it, which matters when choosing
    // `nth`, while "clock set" matches only that exact line.
    return asked.find(' ') == std::string::npos ? NameOf(command) == asked : command == asked;
}
}  // namespace

engine::OrderedJson Run::Answer(const std::string& command, std::size_t nth) const {
    for (std::size_t i = 0; i < commands.size(); ++i) {
        if (!Asks(commands[i], command)) continue;
        // Matches are counted down, so `i` stays the position in the whole script, which is also
        // the position of the answer in `lines`.
        if (nth > 0) {
            --nth;
            continue;
        }
        // is_object() has to come first: a line that did not parse is stored as a string, and
        // value() works on objects only.
        if (i < lines.size() && lines[i].is_object() &&
            lines[i].value("cmd", "") == NameOf(commands[i]))
            return lines[i];
        ADD_FAILURE() << "command " << i << " \"" << commands[i] << "\" is answered by "
                      << (i < lines.size() ? lines[i].dump() : "nothing");
        // ADD_FAILURE does not stop the test, so the caller gets an object whose "ok" is false and
        // can go on reading fields from it.
        return {{"cmd", NameOf(commands[i])}, {"ok", false}, {"error", "no answer"}};
    }
    ADD_FAILURE() << "the script asks \"" << command << "\" fewer times than that";
    return {{"cmd", NameOf(command)}, {"ok", false}, {"error", "not asked"}};
}

DataFolder::DataFolder() {
    static std::atomic<int> counter{0};
    // The process id separates test programs running at the same time, the counter the folders
    // within one of them.
    path = (fs::temp_directory_path() /
            ("ng-e2e-" + std::to_string(::getpid()) + "-" + std::to_string(counter++)))
               .string();
    // Process ids come round again, so a run that was cut short may have left a folder of this
    // name.
    fs::remove_all(path);
    fs::create_directories(path);
}

DataFolder::~DataFolder() {
    // With an error code remove_all reports a failure there instead of throwing, and an exception
    // leaving a destructor would end the test program.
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
        // The inner block closes the stream, so the whole script is on disk before the game opens
        // it.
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
    // For "# a", "" and "frames 1" only the last is kept, so commands[0] matches the first answer
    // line.
    for (const auto& line : script)
        if (std::string asked = CommandOf(line); !asked.empty()) run.commands.push_back(asked);
    const int status = std::system(command.c_str());
    // std::system returns a wait status, from which the exit code must be extracted.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream lines(engine::ReadWholeFile(outFile).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        auto value = engine::ParseJsonLimited(line);
        // A line that does not parse keeps its place as a string, so the answers after it stay in
        // step with their commands.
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

Ended RunNightgrillWithin(int seconds, const std::string& scratch,
                          const std::vector<std::string>& args,
                          const std::vector<std::pair<std::string, std::string>>& environment) {
    // Everything the child needs is made before the fork, which it only follows by exec.
    std::vector<std::string> words{NG_NIGHTGRILL_EXE};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<std::string> settings;
    for (char** at = environ; *at; ++at)
        settings.emplace_back(*at);
    for (const auto& [name, value] : environment)
        settings.push_back(name + "=" + value);
    // The lists point into the strings themselves, so `words` and `settings` must stay unchanged
    // until the exec. execve finds the end of each list by its null pointer.
    const auto pointers = [](std::vector<std::string>& strings) {
        std::vector<char*> list;
        for (std::string& s : strings)
            list.push_back(s.data());
        list.push_back(nullptr);
        return list;
    };
    std::vector<char*> argv = pointers(words), envp = pointers(settings);
    const std::string outFile = scratch + "/out.txt", errFile = scratch + "/err.txt";
    // Close-on-exec applies to these descriptors but not to their dup2 copies, so the game
    // inherits the files only as its stdout and stderr.
    const int out = ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const pid_t pid = ::fork();
    // If the exec fails, _exit ends the copy with 127 without running the test program's exit
    // handlers or flushing its buffers a second time.
    if (pid == 0) {
        ::dup2(out, STDOUT_FILENO);
        ::dup2(err, STDERR_FILENO);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(out);
    ::close(err);
    int status = 0;
    bool killed = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    // With WNOHANG waitpid gives 0 while the child runs; any other result ends the loop, and a
    // child that has ended is reaped by that same call. After a failed fork the loop is skipped.
    while (pid > 0 && ::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            continue;
        }
        ::kill(pid, SIGKILL);  // a game held by a file ignores SIGTERM
        ::waitpid(pid, &status, 0);
        killed = true;
        break;
    }
    Ended run;
    // A failed fork also counts as not in time, and its exit code stays -1.
    run.inTime = pid > 0 && !killed;
    run.output = {run.inTime && WIFEXITED(status) ? WEXITSTATUS(status) : -1,
                  engine::ReadWholeFile(outFile).value_or(""),
                  engine::ReadWholeFile(errFile).value_or("")};
    return run;
}

Run RunScript(const std::vector<std::string>& script, const std::vector<std::string>& extraArgs) {
    // The folder lives until RunGame has read the answers into the Run, and is removed on return.
    DataFolder folder;
    return RunGame(folder.path, script, extraArgs);
}

}  // namespace e2e
