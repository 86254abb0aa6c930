#pragma once

#include <functional>
#include <vector>

namespace engine {

// A notification without arguments. Listeners are keyed by their owner so a view can
// unsubscribe everything it added when it is hidden. Raised synchronously; a listener may
// subscribe or unsubscribe others while it runs.
class Notification {
  public:
    using Listener = std::function<void()>;

    void Subscribe(const void* owner, Listener listener);
    void Unsubscribe(const void* owner);
    void Raise();
    bool HasSubscribers() const { return !entries_.empty(); }
    std::size_t SubscriberCount() const { return entries_.size(); }

  private:
    struct Entry {
        const void* owner;
        Listener listener;
        unsigned long long id;
    };
    std::vector<Entry> entries_;
    unsigned long long nextId_ = 1;
};

}  // namespace engine
