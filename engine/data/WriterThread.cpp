/*
 * Hands file contents from the caller to a writer through one slot. Write swaps the bytes into
 * waiting_, and WriteWaiting swaps them on into writing_ under the lock, then does the disk work
 * without it. Write numbers link the two sides: Wait and TakeDone compare the number in latest_
 * with the last one handed over or told of.
 */
#include "engine/data/WriterThread.h"

#include <utility>

#include "engine/data/AtomicFile.h"

namespace engine {

WriterThread::~WriterThread() {
    if (!thread_.joinable()) return;
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

std::uint64_t WriterThread::Write(const std::string& path, std::string& bytes) {
    std::uint64_t write = 0;
    {
        std::unique_lock lock(mutex_);
        // A waiting write to the same path is replaced: if write 2 arrives before write 1 has
        // begun, only 2 reaches the disk and latest_ goes straight to 2.
        changed_.wait(lock, [&] { return waiting_.write == 0 || waiting_.path == path; });
        waiting_.path = path;
        waiting_.bytes.swap(bytes);
        waiting_.write = write = ++handedOver_;
    }
#ifdef __EMSCRIPTEN__
    WriteWaiting();
#else
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    changed_.notify_all();
#endif
    return write;
}

void WriterThread::WriteWaiting() {
    std::uint64_t write = 0;
    {
        const std::lock_guard lock(mutex_);
        if (waiting_.write == 0) return;
        // The bytes written last go back into the slot, as the storage the next Write hands out.
        writing_.swap(waiting_.bytes);
        writingPath_ = waiting_.path;
        write = std::exchange(waiting_.write, 0);
    }
    changed_.notify_all();
    int error = 0;
    WriteFileAtomically(writingPath_, writing_, &error);
    {
        const std::lock_guard lock(mutex_);
        latest_ = {write, error};
    }
    changed_.notify_all();
}

void WriterThread::Run() {
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [&] { return waiting_.write != 0 || stopping_; });
            // The slot is tested rather than stopping_, so a write still waiting at shutdown is
            // done first.
            if (waiting_.write == 0) return;  // stopping, and the last write is done
        }
        WriteWaiting();
    }
}

void WriterThread::Wait() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return latest_.write == handedOver_; });
}

std::optional<WriterThread::Done> WriterThread::TakeDone() {
    const std::lock_guard lock(mutex_);
    if (latest_.write == taken_) return std::nullopt;
    taken_ = latest_.write;
    return latest_;
}

}  // namespace engine
