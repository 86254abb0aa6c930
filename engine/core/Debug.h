#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <fmt/format.h>

namespace engine {

// The levelled debug log: stderr, optionally a file, and an in-memory capture that tests and
// the script runner read back.
class Debug {
  public:
    static void Log(const std::string& message);
    static void LogWarning(const std::string& message);
    static void LogError(const std::string& message);

    template <class... Args>
    static void Log(fmt::format_string<Args...> f, Args&&... args) {
        Log(fmt::format(f, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void LogWarning(fmt::format_string<Args...> f, Args&&... args) {
        LogWarning(fmt::format(f, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void LogError(fmt::format_string<Args...> f, Args&&... args) {
        LogError(fmt::format(f, std::forward<Args>(args)...));
    }

    // A warning that repeats for one cause (a refusal met every frame) is written only the
    // first time that cause is met in the process (or since Engine::Reset).
    template <class... Args>
    static void LogWarningOnce(const std::string& cause, fmt::format_string<Args...> f,
                               Args&&... args) {
        if (FirstTime(cause)) LogWarning(fmt::format(f, std::forward<Args>(args)...));
    }
    // True the first time `cause` is given in this process (or since Engine::Reset).
    static bool FirstTime(const std::string& cause);

    // Bounds of the log file: it is rotated at each start and past this size, one older copy
    // kept (game.1.log beside game.log), so a long or looping run never fills the disk.
    static constexpr std::size_t kMaxLogFileBytes = 5u << 20;
    static constexpr std::size_t kKeptLogFiles = 1;

    // Also write to this file, the one of the run before moved aside; empty path stops it.
    static void SetLogFile(const std::string& path);
    // Quiet stderr (tests); the capture and the file still get every line.
    static void SetConsoleEnabled(bool enabled);
    // Lines logged since the last call, message text only.
    static std::vector<std::string> TakeCaptured();
};

}  // namespace engine
