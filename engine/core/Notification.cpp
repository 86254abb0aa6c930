#include "engine/core/Notification.h"

#include <algorithm>

namespace engine {

void Notification::Subscribe(const void* owner, Listener listener) {
    entries_.push_back({owner, std::move(listener), nextId_++});
}

void Notification::Unsubscribe(const void* owner) {
    std::erase_if(entries_, [owner](const Entry& e) { return e.owner == owner; });
}

void Notification::Raise() {
    // Listeners may change the list; walk a snapshot of ids and skip those removed meanwhile.
    std::vector<unsigned long long> ids;
    ids.reserve(entries_.size());
    for (const Entry& e : entries_)
        ids.push_back(e.id);
    for (unsigned long long id : ids) {
        auto it = std::find_if(entries_.begin(), entries_.end(),
                               [id](const Entry& e) { return e.id == id; });
        if (it == entries_.end()) continue;
        Listener copy = it->listener;  // the entry may be erased while it runs
        copy();
    }
}

}  // namespace engine
