#pragma once

#include <string>

namespace engine {

// Holds a data folder for one game at a time: an advisory lock on `nightgrill.lock` in it,
// taken without waiting. The system drops the lock when the process ends, however it ends, so
// a killed game never leaves its folder held. Two locks in one process are two holders too.
class DataFolderLock {
  public:
    static constexpr const char* kFileName = "nightgrill.lock";

    enum class Outcome {
        Held,         // this lock holds the folder until it goes
        InUse,        // another holder has it
        Unavailable,  // the folder cannot be locked at all (read-only, not a plain lock file)
    };

    // Tries to take `folder`'s lock once.
    explicit DataFolderLock(const std::string& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    Outcome outcome() const { return outcome_; }
    // For Unavailable: the reason in plain words.
    const std::string& why() const { return why_; }

  private:
    int fd_ = -1;
    Outcome outcome_ = Outcome::Unavailable;
    std::string why_;
};

}  // namespace engine
