/*
 * Keeps one process-wide default font, empty until SetDefault replaces its contents in place.
 */
#include "engine/ui/Font.h"

#include <utility>

namespace engine {

namespace {
Font& DefaultFont() {
    static Font font;
    return font;
}
}  // namespace

const Font& Font::Default() {
    return DefaultFont();
}

void Font::SetDefault(Font font) {
    DefaultFont() = std::move(font);
}

}  // namespace engine
