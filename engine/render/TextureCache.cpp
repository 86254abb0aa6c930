/*
 * Destroys textures here, so the header needs only a forward declaration.
 */
#include "engine/render/TextureCache.h"

#include <SDL2/SDL.h>

namespace engine {

void TextureDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

}  // namespace engine
