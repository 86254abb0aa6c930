// soak DAYS: lets the player bot play DAYS days in the sanitized build and fails on anything a
// healthy game does not do: a sanitizer report, a warning or error in the game's log, a day
// missing from the report, a day the bot could not open the stall (a dead end), or memory
// that keeps growing (the peak of the last day more than 10 % above the peak of day 10). Each
// day's peak is read from /proc between the bot's day lines, the peak being reset after every
// reading.

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kSteadyDay = 10;
constexpr double kAllowedGrowth = 1.10;

// The peak resident size of the process since the last reset, in kB; 0 when unreadable.
long PeakKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
    return 0;
}

void ResetPeak(pid_t pid) {
    std::ofstream("/proc/" + std::to_string(pid) + "/clear_refs") << "5";
}

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> LinesWith(const std::string& text, const std::vector<std::string>& marks) {
    std::vector<std::string> found;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        for (const std::string& mark : marks)
            if (line.find(mark) != std::string::npos) {
                found.push_back(line);
                break;
            }
    return found;
}

struct Run {
    int exitCode = -1;
    std::map<int, long> peakKb;         // by day
    std::vector<std::string> shutDays;  // the bot's lines of days it could not open the stall
};

Run PlayDays(const fs::path& folder, int days) {
    int out[2];
    if (::pipe(out) != 0) return {};
    const std::vector<std::string> args{NG_NIGHTGRILL_EXE, "--headless",
                                        "--data-dir",      folder.string(),
                                        "--seed",          "7",
                                        "--autoplay",      std::to_string(days),
                                        "--report",        (folder / "days.csv").string()};
    const pid_t pid = ::fork();
    if (pid == 0) {
        // AddressSanitizer sets freed blocks aside (256 MB by default) and fills that store over
        // the first weeks of play, which would hide the game's own memory; a small store still
        // catches a use of a block freed shortly before.
        ::setenv("ASAN_OPTIONS", "detect_leaks=1:quarantine_size_mb=16", 1);
        ::dup2(out[1], STDOUT_FILENO);
        const int err = ::open((folder / "err.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (err >= 0) ::dup2(err, STDERR_FILENO);
        ::close(out[0]);
        ::close(out[1]);
        std::vector<char*> argv;
        for (const std::string& arg : args)
            argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(out[1]);
    Run run;
    FILE* lines = ::fdopen(out[0], "r");
    char buffer[1024];
    while (lines && std::fgets(buffer, sizeof buffer, lines)) {
        std::cout << buffer << std::flush;
        int day = 0;
        if (std::sscanf(buffer, "day %d", &day) == 1) {
            run.peakKb[day] = PeakKb(pid);
            ResetPeak(pid);
            if (std::strstr(buffer, "stall shut")) run.shutDays.push_back(buffer);
        }
    }
    if (lines) std::fclose(lines);
    int status = 0;
    ::waitpid(pid, &status, 0);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace

int main(int argc, char** argv) {
    const int days = argc == 2 ? std::atoi(argv[1]) : 0;
    if (days < 1) {
        std::cerr << "usage: soak DAYS\n";
        return 2;
    }
    const fs::path folder = fs::temp_directory_path() / ("ng-soak-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);

    const Run run = PlayDays(folder, days);
    std::vector<std::string> faults;
    if (run.exitCode != 0) faults.push_back("the game exited with " + std::to_string(run.exitCode));
    for (const std::string& line : run.shutDays)
        faults.push_back("a dead end: " + line);
    for (const std::string& line :
         LinesWith(ReadAll(folder / "err.txt"),
                   {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:"}))
        faults.push_back("sanitizer: " + line);
    // The log turns over at 5 MB, keeping the part before: a long soak reads both.
    for (const std::string& line :
         LinesWith(ReadAll(folder / "nightgrill.1.log") + ReadAll(folder / "nightgrill.log"),
                   {"] [warning] ", "] [error] "}))
        faults.push_back("log: " + line);
    const auto rows = LinesWith(ReadAll(folder / "days.csv"), {","});
    if (static_cast<int>(rows.size()) != days + 1)
        faults.push_back("the report holds " + std::to_string(rows.size()) + " lines for " +
                         std::to_string(days) + " days");

    std::cout << "peak memory by day (kB):";
    for (const auto& [day, kb] : run.peakKb)
        if (day == 1 || day % kSteadyDay == 0 || day == days) std::cout << " " << day << ":" << kb;
    std::cout << "\n";
    if (days >= kSteadyDay && run.peakKb.count(kSteadyDay) && run.peakKb.count(days)) {
        const double steady = static_cast<double>(run.peakKb.at(kSteadyDay));
        const double last = static_cast<double>(run.peakKb.at(days));
        if (last > steady * kAllowedGrowth)
            faults.push_back("memory grows: day " + std::to_string(days) + " peaks at " +
                             std::to_string(static_cast<long>(last)) + " kB, day 10 at " +
                             std::to_string(static_cast<long>(steady)) + " kB");
    }

    for (const std::string& fault : faults)
        std::cerr << "soak: " << fault << "\n";
    if (faults.empty())
        fs::remove_all(folder);
    else
        std::cerr << "soak: the game's folder is kept at " << folder << "\n";
    return faults.empty() ? 0 : 1;
}
