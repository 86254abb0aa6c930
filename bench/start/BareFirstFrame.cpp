// The floor of the start-up and memory ratios: a bare SDL program that opens the window and the
// Chinese font, draws one line, presents once and says so, then exits when its input ends. Given a
// frame's recipe (written by the stall benchmark), it also makes and holds every texture of that
// frame before it presents, which is the least memory a program showing that frame can use.
//   bare_first_frame FONT FACE_INDEX [RECIPE]
// RECIPE lines: "picture W H SVG_PATH" or "text PIXELS BOLD(0|1) TEXT".
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

SDL_Texture* FromSurface(SDL_Renderer* renderer, SDL_Surface* surface) {
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    return texture;
}

SDL_Texture* Text(SDL_Renderer* renderer, TTF_Font* font, int pixels, bool bold,
                  const std::string& text) {
    TTF_SetFontSize(font, pixels);
    TTF_SetFontStyle(font, bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
    return FromSurface(renderer, TTF_RenderUTF8_Blended(font, text.c_str(), {255, 255, 255, 255}));
}

SDL_Texture* Picture(SDL_Renderer* renderer, int w, int h, const std::string& path) {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) return nullptr;
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    return FromSurface(renderer, surface);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s FONT FACE_INDEX [RECIPE]\n", argv[0]);
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          1920, 1080, SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    TTF_Font* font = TTF_OpenFontIndex(argv[1], 28, std::atoi(argv[2]));
    if (!renderer || !font) return 1;
    std::vector<SDL_Texture*> textures{Text(renderer, font, 28, false, "夜市烧烤")};
    if (argc > 3) {
        std::ifstream recipe(argv[3]);
        for (std::string line; std::getline(recipe, line);) {
            std::istringstream in(line);
            std::string kind;
            int a = 0, b = 0;
            in >> kind >> a >> b;
            std::string rest;
            std::getline(in >> std::ws, rest);
            textures.push_back(kind == "text" ? Text(renderer, font, a, b != 0, rest)
                                              : Picture(renderer, a, b, rest));
        }
    }
    SDL_RenderClear(renderer);
    for (SDL_Texture* texture : textures)
        if (texture) SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    std::printf("%zu textures\n", textures.size());
    std::fflush(stdout);
    // Held until its input ends, so its memory can be read while everything is alive.
    while (std::getchar() != EOF) {
    }
    for (SDL_Texture* texture : textures)
        if (texture) SDL_DestroyTexture(texture);
    TTF_CloseFont(font);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    TTF_Quit();
    SDL_Quit();
    return 0;
}
