#pragma once

#include <string>
#include <vector>

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A text label in its box. fontSize is in canvas units; the text is rasterised at the pixel size
// it is drawn at and cached by the renderer, so an unchanged label costs no rasterising.
// Wrap breaks lines to the box width (Chinese rules, see LineBreaker); Overflow keeps each
// paragraph on one line, however wide.
class Text : public Graphic {
  public:
    enum class HorizontalWrapMode { Wrap, Overflow };
    enum class VerticalWrapMode { Truncate, Overflow };

    std::string text;
    int fontSize = 32;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Overflow;
    float lineSpacing = 1.0f;
    // Null: the game's default font.
    const Font* font = nullptr;
    // A copy of the text drawn behind it, offset by shadowDistance canvas units (none at 0, 0),
    // to keep light text legible on light boxes.
    Vector2 shadowDistance{0, 0};
    Color shadowColor{0, 0, 0, 0.5f};
    // Code point index where an input field's caret is drawn; -1 for none.
    int caretIndex = -1;

    void Draw(DrawContext& context, const Affine2& toScreen, float alpha) override;

    // The lines of the last drawing (tests and layout).
    const std::vector<std::string>& lastLines() const { return lines_; }

  private:
    const Font& UsedFont() const { return font ? *font : Font::Default(); }
    void Layout(DrawContext& context, int pixelSize, float widthPixels);

    // Layout of the last drawing, reused while nothing that shapes it changes.
    std::vector<std::string> lines_;
    std::vector<float> lineWidths_;
    std::string layoutText_;
    int layoutPixelSize_ = 0;
    float layoutWidth_ = -1;
    bool layoutWrap_ = false;
    FontStyle layoutStyle_ = FontStyle::Normal;
    Font layoutFont_;
};

}  // namespace engine
