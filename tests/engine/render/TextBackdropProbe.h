#pragma once

#include <string>
#include <vector>

#include "engine/ui/DrawContext.h"

struct SDL_Renderer;

namespace engine {
class GameObject;
class UIRenderer;
}  // namespace engine

// What a player sees behind each text: walks every layer as the screen draws it to find the lines
// of text, draws the screen with the text made invisible, reads the pixels back and reports each
// line with the colour under it. Legibility tests hold every text to a contrast ratio and a least
// size with it. As a drawing context it only records: the renderer draws the backdrop.
class TextBackdropProbe : public engine::DrawContext {
  public:
    struct Line {
        std::string text;
        const engine::GameObject* owner = nullptr;  // the label's object
        engine::Rect box;                           // screen pixels, y up
        engine::Color color;                        // as drawn, opacity included
        int pixelSize = 0;                          // the font's raster size
        engine::Color backdrop;  // per channel median of the pixels under the box
        // Something drawn later spreads over half the line or more (a panel's dim backdrop, a
        // toast): the line is not what the player is reading now.
        bool covered = false;
        // WCAG contrast of the text (blended by its opacity) against the backdrop.
        double Contrast() const;
    };

    TextBackdropProbe(engine::UIRenderer& renderer, SDL_Renderer* target)
        : renderer_(renderer), target_(target) {}

    // The lines of text of the current frame, each with what lies behind it.
    std::vector<Line> Capture();

    // Relative luminance and the contrast ratio of two opaque colours (WCAG 2).
    static double Luminance(engine::Color c);
    static double ContrastRatio(engine::Color a, engine::Color b);

    void FillQuad(const engine::ScreenQuad& quad, engine::Color color) override;
    engine::Vector2 NaturalSize(engine::PictureRef picture) override;
    void DrawPicture(engine::PictureRef picture, engine::Vector2 pixelSize,
                     const engine::Material* material, const engine::ScreenQuad& quad,
                     engine::Color color) override;
    engine::Vector2 MeasureText(std::string_view text, const engine::Font& font, int pixelSize,
                                engine::FontStyle style) override;
    void DrawText(std::string_view text, const engine::Font& font, int pixelSize,
                  engine::FontStyle style, const engine::ScreenQuad& quad,
                  engine::Color color) override;

  private:
    engine::UIRenderer& renderer_;
    SDL_Renderer* target_;
    const engine::GameObject* drawing_ = nullptr;
    void Cover(const engine::ScreenQuad& quad, engine::Color color);
    std::vector<Line> lines_;
};
