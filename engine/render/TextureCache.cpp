#include "engine/render/TextureCache.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <vector>

namespace engine {

TextureCache::~TextureCache() {
    Clear();
}

const TextureCache::Entry* TextureCache::Find(const std::string& key, long long frame) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return nullptr;
    it->second.lastUsed = frame;
    return &it->second;
}

const TextureCache::Entry* TextureCache::Insert(const std::string& key, SDL_Texture* texture,
                                                int width, int height, long long frame) {
    Entry& e = entries_[key];
    if (e.texture && e.texture != texture) SDL_DestroyTexture(e.texture);
    e = {texture, width, height, frame};
    return &e;
}

void TextureCache::Evict(long long frame) {
    std::erase_if(entries_, [&](auto& item) {
        if (frame - item.second.lastUsed <= maxIdle_) return false;
        if (item.second.texture) SDL_DestroyTexture(item.second.texture);
        return true;
    });
    if (entries_.size() <= maxEntries_) return;
    std::vector<std::pair<long long, std::string>> byAge;
    for (const auto& [key, e] : entries_)
        byAge.emplace_back(e.lastUsed, key);
    std::sort(byAge.begin(), byAge.end());
    for (std::size_t i = 0; i < byAge.size() - maxEntries_; ++i) {
        auto it = entries_.find(byAge[i].second);
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        entries_.erase(it);
    }
}

void TextureCache::Clear() {
    for (auto& [key, e] : entries_)
        if (e.texture) SDL_DestroyTexture(e.texture);
    entries_.clear();
}

}  // namespace engine
