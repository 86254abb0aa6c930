#pragma once

#include <memory>

#include "engine/render/StampedCache.h"

struct SDL_Texture;

namespace engine {

struct TextureDeleter {
    void operator()(SDL_Texture* texture) const;
};
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;

// A rasterised text run or picture; a null texture remembers a failure.
struct CachedTexture {
    TexturePtr texture;
    int width = 0;
    int height = 0;
};

using TextureCache = StampedCache<CachedTexture>;

}  // namespace engine
