#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

// Values by text key, stamped with the drawn frame that last used them. Entries unused for
// `maxIdleFrames` drawn frames are dropped, and the least recently used go first when there
// are more than `maxEntries`, so a long run keeps a bounded set. Looking a key up allocates
// nothing, so a frame that finds everything it draws allocates nothing either.
template <class Value>
class StampedCache {
  public:
    StampedCache(std::size_t maxEntries, long long maxIdleFrames)
        : maxEntries_(maxEntries), maxIdle_(maxIdleFrames) {}

    // The value for `key`, stamped as used in `frame`; null when absent.
    const Value* Find(std::string_view key, long long frame) {
        auto it = entries_.find(key);
        if (it == entries_.end()) return nullptr;
        it->second.lastUsed = frame;
        return &it->second.value;
    }
    // Holds at most twice `maxEntries` even when no drawn frame comes to evict.
    const Value* Insert(std::string_view key, Value value, long long frame) {
        if (entries_.size() >= 2 * maxEntries_) Evict(frame);
        auto [it, added] = entries_.try_emplace(std::string(key));
        it->second = {std::move(value), frame};
        return &it->second.value;
    }
    // How many entries went.
    std::size_t Evict(long long frame) {
        const std::size_t before = entries_.size();
        std::erase_if(entries_,
                      [&](const auto& item) { return frame - item.second.lastUsed > maxIdle_; });
        if (entries_.size() <= maxEntries_) return before - entries_.size();
        std::vector<std::pair<long long, std::string>> byAge;
        for (const auto& [key, slot] : entries_)
            byAge.emplace_back(slot.lastUsed, key);
        std::sort(byAge.begin(), byAge.end());
        for (std::size_t i = 0; i < byAge.size() - maxEntries_; ++i)
            entries_.erase(byAge[i].second);
        return before - entries_.size();
    }
    void Clear() { entries_.clear(); }
    std::size_t size() const { return entries_.size(); }

  private:
    struct Slot {
        Value value;
        long long lastUsed = 0;
    };
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const {
            return std::hash<std::string_view>{}(key);
        }
    };

    std::size_t maxEntries_;
    long long maxIdle_;
    std::unordered_map<std::string, Slot, Hash, std::equal_to<>> entries_;
};

}  // namespace engine
