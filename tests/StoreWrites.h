#pragma once

#include <sys/inotify.h>
#include <unistd.h>

#include <string>
#include <utility>

#include "engine/data/PreferenceStore.h"

// Counts the finished writes of one file in a folder: an atomic write renames its temporary
// file over the file, which the kernel reports as a move out of the temporary name and one into
// the file's. The moves out are watched too: the kernel folds an event into an identical one
// still unread just before it, and between two moves in there is always a move out. The
// preference store's writes handed over before the count begins, or before it is taken, are
// waited for first.
class StoreWrites {
  public:
    StoreWrites(const std::string& folder, std::string fileName)
        : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)), fileName_(std::move(fileName)) {
        engine::PreferenceStore::Instance().WaitForWrites();
        if (fd_ >= 0) ::inotify_add_watch(fd_, folder.c_str(), IN_MOVED_FROM | IN_MOVED_TO);
    }
    ~StoreWrites() {
        if (fd_ >= 0) ::close(fd_);
    }
    StoreWrites(const StoreWrites&) = delete;
    StoreWrites& operator=(const StoreWrites&) = delete;

    // The writes since the last call (or since the counter was made); -1 without a watch.
    int Take() {
        if (fd_ < 0) return -1;
        engine::PreferenceStore::Instance().WaitForWrites();
        int count = 0;
        alignas(inotify_event) char buffer[4096];
        for (ssize_t got; (got = ::read(fd_, buffer, sizeof buffer)) > 0;) {
            for (char* at = buffer; at < buffer + got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                if ((event->mask & IN_MOVED_TO) && event->len > 0 && fileName_ == event->name)
                    ++count;
                at += sizeof(inotify_event) + event->len;
            }
        }
        return count;
    }

  private:
    int fd_;
    std::string fileName_;
};
