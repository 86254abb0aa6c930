#pragma once

#include <string>
#include <unordered_map>

struct SDL_Texture;

namespace engine {

// Textures by key, stamped with the drawn frame that last used them. Entries unused for
// `maxIdleFrames` drawn frames are freed, and the least recently used go first when there are
// more than `maxEntries`, so a long run keeps a bounded set.
class TextureCache {
  public:
    struct Entry {
        SDL_Texture* texture = nullptr;  // null: remembered as failed
        int width = 0;
        int height = 0;
        long long lastUsed = 0;
    };

    TextureCache(std::size_t maxEntries, long long maxIdleFrames)
        : maxEntries_(maxEntries), maxIdle_(maxIdleFrames) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The entry for `key`, stamped as used in `frame`; null when absent.
    const Entry* Find(const std::string& key, long long frame);
    // Takes ownership of `texture` (which may be null to remember a failure).
    const Entry* Insert(const std::string& key, SDL_Texture* texture, int width, int height,
                        long long frame);
    void Evict(long long frame);
    void Clear();
    std::size_t size() const { return entries_.size(); }

  private:
    std::size_t maxEntries_;
    long long maxIdle_;
    std::unordered_map<std::string, Entry> entries_;
};

}  // namespace engine
