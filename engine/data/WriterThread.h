#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace engine {

// Replaces files crash-safely (WriteFileAtomically) on one thread of its own, so the thread that
// hands the bytes over never waits for the disk. Writes are done in the order they were handed
// over; one handed over while an older one has not begun takes its place, as the older would be
// written over at once. Without threads (the browser build) each write is done as it is handed
// over, through the same slot. All calls come from one thread.
class WriterThread {
  public:
    // What the latest write done came to.
    struct Done {
        std::uint64_t write = 0;  // its number, as Write gave it
        int error = 0;            // errno of the failure, 0 when the file holds the bytes
    };

    WriterThread() = default;
    // Waits for the last write.
    ~WriterThread();
    WriterThread(const WriterThread&) = delete;
    WriterThread& operator=(const WriterThread&) = delete;

    // Hands `bytes` over to replace the file at `path` and gives back, in `bytes`, spare storage
    // to fill next time. Returns the write's number, counting from 1. A write to another file
    // first waits until the one before has begun.
    std::uint64_t Write(const std::string& path, std::string& bytes);
    // Returns once every write handed over is done.
    void Wait();
    // The latest write done since the last call; nothing when none was.
    std::optional<Done> TakeDone();

  private:
    struct Slot {
        std::string path;
        std::string bytes;
        std::uint64_t write = 0;  // 0: empty
    };
    // Writes what waits in the slot, if anything. Called without the lock.
    void WriteWaiting();
    void Run();

    std::mutex mutex_;
    std::condition_variable changed_;
    Slot waiting_;                  // under mutex_
    std::uint64_t handedOver_ = 0;  // under mutex_
    Done latest_;                   // under mutex_
    bool stopping_ = false;         // under mutex_
    std::uint64_t taken_ = 0;       // the last write TakeDone told of
    std::string writingPath_;       // the writer's own: the file being written
    std::string writing_;           // and its bytes
    std::thread thread_;
};

}  // namespace engine
