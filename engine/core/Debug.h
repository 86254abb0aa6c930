#pragma once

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

    // Also write to this file (appending); empty path stops writing to a file.
    static void SetLogFile(const std::string& path);
    // Quiet stderr (tests); the capture and the file still get every line.
    static void SetConsoleEnabled(bool enabled);
    // Lines logged since the last call, message text only.
    static std::vector<std::string> TakeCaptured();
};

}  // namespace engine
