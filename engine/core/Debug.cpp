/*
 * Sends every message through one spdlog logger to an in-memory capture, standard error and, when
 * set, a rotating file. LogState owns these sinks; changing the file builds a new logger around
 * the same capture and console, so captured lines and the console's level survive the change.
 */
#include "engine/core/Debug.h"

#include <deque>
#include <memory>
#include <mutex>
#include <set>

#include <sys/stat.h>

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include "engine/core/ResetRegistry.h"

namespace engine {

namespace {

// Keeps the most recent lines so a script can ask what was logged.
class CaptureSink final : public spdlog::sinks::base_sink<std::mutex> {
  public:
    std::vector<std::string> Take() {
        // The base sink holds this same mutex around sink_it_, so no line is lost or half written
        // while another thread logs.
        std::lock_guard<std::mutex> lock(mutex_);
        std::vector<std::string> lines(lines_.begin(), lines_.end());
        lines_.clear();
        return lines;
    }

  protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        constexpr std::size_t kMaxLines = 10000;
        // Copies the text, because the message only refers to memory valid during this call. The
        // payload is the bare message, without time or level.
        lines_.emplace_back(msg.payload.data(), msg.payload.size());
        // Past the limit the oldest line goes, so an unread capture stays bounded.
        if (lines_.size() > kMaxLines) lines_.pop_front();
    }
    void flush_() override {}

  private:
    std::deque<std::string> lines_;
};

struct LogState {
    std::shared_ptr<CaptureSink> capture = std::make_shared<CaptureSink>();
    std::shared_ptr<spdlog::sinks::stderr_sink_mt> console =
        std::make_shared<spdlog::sinks::stderr_sink_mt>();
    std::shared_ptr<spdlog::sinks::rotating_file_sink_mt> file;
    std::set<std::string> causesMet;
    std::mutex causesMutex;
    std::shared_ptr<spdlog::logger> logger;

    LogState() {
        console->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
        Rebuild();
    }
    // Needs capture and console to exist already, which holds in the constructor because members
    // are initialised before its body runs.
    void Rebuild() {
        std::vector<spdlog::sink_ptr> sinks{capture, console};
        if (file) sinks.push_back(file);
        auto next = std::make_shared<spdlog::logger>("game", sinks.begin(), sinks.end());
        next->set_level(spdlog::level::debug);
        // Warnings and errors are flushed at once; lesser lines may wait in a buffer.
        next->flush_on(spdlog::level::warn);
        logger = next;
    }
};

LogState& State() {
    // Built on first use, so code that logs during static initialisation finds a working logger.
    static LogState state;
    return state;
}

// A new run warns afresh and has logged nothing yet; where the lines go (console, file) stays.
void StartAfresh() {
    LogState& s = State();
    {
        std::lock_guard<std::mutex> lock(s.causesMutex);
        s.causesMet.clear();
    }
    // The returned lines are dropped; the call is made to empty the capture.
    s.capture->Take();
}
const OnReset kLogReset{ResetStage::Engine, "log", StartAfresh};

// Why what stands under the log's name is not the game's own file, or "" when it is or nothing
// is there: a pipe would hold every start, and a link would write outside the data folder.
std::string WhyNotALogFile(const std::string& path) {
    struct stat info {};
    // lstat looks at a link itself, not its target. When it fails for another reason than a
    // missing file, opening the file reports the problem instead.
    if (::lstat(path.c_str(), &info) != 0 || S_ISREG(info.st_mode)) return "";
    if (S_ISLNK(info.st_mode)) return "it is a link";
    if (S_ISDIR(info.st_mode)) return "it is a folder";
    if (S_ISFIFO(info.st_mode)) return "it is a pipe";
    return "it is not a regular file";
}

}  // namespace

void Debug::Log(const std::string& message) {
    // With a single argument spdlog takes the text as it is, so braces in a message are not read
    // as placeholders.
    State().logger->info(message);
}

void Debug::LogWarning(const std::string& message) {
    State().logger->warn(message);
}

void Debug::LogError(const std::string& message) {
    State().logger->error(message);
}

void Debug::SetLogFile(const std::string& path) {
    LogState& s = State();
    // Cleared first, so an empty, refused or unopenable path leaves the rebuilt logger without a
    // file. Until Rebuild the current logger still holds the old sink.
    s.file.reset();
    const std::string refused = path.empty() ? "" : WhyNotALogFile(path);
    if (!refused.empty()) {
        s.logger->warn("the log goes to standard error only: {} is not used ({})", path, refused);
    } else if (!path.empty()) {
        try {
            // The last argument rotates on opening, which moves the previous run's log aside.
            s.file = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(
                path, Debug::kMaxLogFileBytes, Debug::kKeptLogFiles, true);
            s.file->set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%l] %v");
        } catch (const spdlog::spdlog_ex& e) {
            s.logger->warn("cannot write the log file {}: {}", path, e.what());
        }
    }
    s.Rebuild();
}

bool Debug::FirstTime(const std::string& cause) {
    LogState& s = State();
    std::lock_guard<std::mutex> lock(s.causesMutex);
    // The insert tests and records in one step under the lock, so of two threads bringing the same
    // cause only one gets true. Each distinct cause stays stored until a reset, so causes should
    // not vary without bound.
    return s.causesMet.insert(cause).second;
}

void Debug::SetConsoleEnabled(bool enabled) {
    // Changes only this sink's level; the logger's own debug threshold still applies to all sinks.
    State().console->set_level(enabled ? spdlog::level::trace : spdlog::level::off);
}

std::vector<std::string> Debug::TakeCaptured() {
    return State().capture->Take();
}

}  // namespace engine
