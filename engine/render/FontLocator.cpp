/*
 * Finds a font that has Simplified-Chinese characters, either from the system's font configuration
 * or among the faces of a given file. Both desktop routes end in the same test: the face must have
 * the glyph of one probe character. The system route reads path, face index and character set from
 * the match without opening the font, while the file route opens each face in turn and closes it
 * before the next.
 */
#include "engine/render/FontLocator.h"

#include <SDL2/SDL_ttf.h>
#ifndef __EMSCRIPTEN__
#include <fontconfig/fontconfig.h>
#endif

#include <memory>

#include "engine/render/FontFaces.h"

namespace engine {

namespace {

constexpr Uint32 kProbe = 0x70E4;  // 烤

// SDL_ttf counts its initialisations, so TTF_Init runs just when that count is zero and repeated
// lookups do not raise it.
bool EnsureTtf() {
    return TTF_WasInit() > 0 || TTF_Init() == 0;
}

}  // namespace

#ifdef __EMSCRIPTEN__
// A browser has no font lookup: the page ships a Simplified-Chinese face cut to the game's
// characters.
std::optional<Font> FindChineseFont() {
    std::string why;
    return FontFromFile("/fonts/NotoSansCJKsc-Regular.otf", why);
}
#else
std::optional<Font> FindChineseFont() {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return std::nullopt;
    std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> ownedConfig(config, FcConfigDestroy);
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(
        FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif:lang=zh-cn")), FcPatternDestroy);
    if (!pattern) return std::nullopt;
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> match(
        FcFontMatch(config, pattern.get(), &result), FcPatternDestroy);
    if (!match) return std::nullopt;
    // These pointers belong to `match`: they are not freed here and end with it.
    FcChar8* file = nullptr;
    FcChar8* family = nullptr;
    FcCharSet* chars = nullptr;
    int index = 0;
    if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) return std::nullopt;
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
    FcPatternGetString(match.get(), FC_FAMILY, 0, &family);
    // fontconfig answers with its closest font even when none covers the language, so a match
    // alone proves nothing.
    if (FcPatternGetCharSet(match.get(), FC_CHARSET, 0, &chars) != FcResultMatch ||
        !FcCharSetHasChar(chars, kProbe))
        return std::nullopt;
    return Font{reinterpret_cast<const char*>(file), index,
                family ? reinterpret_cast<const char*>(family) : ""};
}
#endif

std::optional<Font> FontFromFile(const std::string& path, std::string& why) {
    if (!EnsureTtf()) {
        why = TTF_GetError();
        return std::nullopt;
    }
    TTF_Font* first = OpenFace(path, 16, 0);
    if (!first) {
        why = "cannot open " + path + ": " + TTF_GetError();
        return std::nullopt;
    }
    const long faces = TTF_FontFaces(first);
    CloseFace(first);
    std::optional<Font> chosen;
    for (long i = 0; i < faces; ++i) {
        TTF_Font* face = OpenFace(path, 16, i);
        if (!face) continue;
        const char* name = TTF_FontFaceFamilyName(face);
        // Copied because the name belongs to the face, which is closed before the name is used.
        const std::string family = name ? name : "";
        const bool chinese = TTF_GlyphIsProvided32(face, kProbe);
        CloseFace(face);
        if (!chinese) continue;
        // With faces "A JP", "A SC" and "A TC" all covering the probe, face 0 is held first, then
        // face 1 replaces it and the loop ends.
        if (!chosen) chosen = Font{path, static_cast<int>(i), family};
        if (family.ends_with(" SC")) {
            chosen = Font{path, static_cast<int>(i), family};
            break;
        }
    }
    if (!chosen) why = path + " has no Chinese characters";
    return chosen;
}

}  // namespace engine
