/*
 * Finds the lines of text on the active UI layers and the colour behind each, in two passes.
 * Capture first walks the layers with this object as the drawing context, so text calls record
 * lines while fills and pictures mark lines already recorded as covered. It then renders a real
 * frame with the labels' alpha at zero and takes medians of the pixels under each box. Measuring
 * goes to the real renderer, so recorded layout follows its sizes.
 */
#include "tests/engine/render/TextBackdropProbe.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/UIRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

using engine::Color;

namespace {

// The result is axis-aligned, so a rotated quad yields its larger enclosing box.
engine::Rect BoundsOf(const engine::ScreenQuad& quad) {
    float minX = quad.corner[0].x, maxX = minX, minY = quad.corner[0].y, maxY = minY;
    for (const engine::Vector2& c : quad.corner) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// Reorders the caller's vector. An even count takes the upper middle value: {1, 2, 3, 4} gives 3.
float Median(std::vector<float>& values) {
    if (values.empty()) return 0;
    auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

}  // namespace

double TextBackdropProbe::Luminance(Color c) {
    auto linear = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

double TextBackdropProbe::ContrastRatio(Color a, Color b) {
    const double la = Luminance(a), lb = Luminance(b);
    // Ordering by luminance makes the arguments interchangeable. White against black gives 1.05 /
    // 0.05 = 21; equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double TextBackdropProbe::Line::Contrast() const {
    const float a = std::clamp(color.a, 0.0f, 1.0f);
    // White at opacity 0.5 over black is seen as mid grey, luminance about 0.214, so the ratio is
    // about 5.3 instead of 21.
    const Color seen{color.r * a + backdrop.r * (1 - a), color.g * a + backdrop.g * (1 - a),
                     color.b * a + backdrop.b * (1 - a), 1.0f};
    return ContrastRatio(seen, backdrop);
}

std::vector<TextBackdropProbe::Line> TextBackdropProbe::Capture() {
    // First the lines of text and what is drawn over them, without drawing anything.
    lines_.clear();
    std::vector<engine::Text*> labels;
    std::vector<engine::Canvas*> layers;
    engine::Canvas::ActiveLayers(layers);
    for (engine::Canvas* layer : layers)
        engine::WalkLayer(layer, [&](const engine::DrawnGraphic& d) {
            // DrawText receives no object, so the owner has to be noted before Draw calls back
            // into this probe.
            drawing_ = d.graphic->gameObject();
            if (auto* label = dynamic_cast<engine::Text*>(d.graphic)) labels.push_back(label);
            d.graphic->Draw(*this, d.toScreen, d.alpha);
        });
    // Then the screen as it is drawn, with every text made invisible.
    std::vector<float> opacities;
    // This must follow the walk, which records each line's colour with its true opacity.
    for (engine::Text* label : labels) {
        opacities.push_back(label->color.a);
        label->color.a = 0;
    }
    renderer_.RenderFrame();
    for (std::size_t i = 0; i < labels.size(); ++i)
        labels[i]->color.a = opacities[i];

    int width = 0, height = 0;
    SDL_GetRendererOutputSize(target_, &width, &height);
    std::vector<Uint8> pixels(static_cast<std::size_t>(width) * height * 4);
    SDL_RenderReadPixels(target_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * 4);
    for (Line& line : lines_) {
        std::vector<float> channels[3];
        // Clipping keeps the pixel index in range. A box wholly off screen collects no samples,
        // and its backdrop becomes black.
        const int x0 = std::max(0, static_cast<int>(line.box.x));
        const int x1 = std::min(width, static_cast<int>(line.box.x + line.box.width));
        const int y0 = std::max(0, static_cast<int>(line.box.y));
        const int y1 = std::min(height, static_cast<int>(line.box.y + line.box.height));
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                // Boxes count y upwards but the pixels were read top row first, hence the flip.
                const Uint8* p =
                    &pixels[(static_cast<std::size_t>(height - 1 - y) * width + x) * 4];
                for (int c = 0; c < 3; ++c)
                    channels[c].push_back(p[c] / 255.0f);
            }
        line.backdrop = {Median(channels[0]), Median(channels[1]), Median(channels[2]), 1.0f};
    }
    return lines_;
}

void TextBackdropProbe::Cover(const engine::ScreenQuad& quad, Color color) {
    if (color.a < 0.1f) return;
    const engine::Rect over = BoundsOf(quad);
    for (Line& line : lines_) {
        const float w = std::min(over.x + over.width, line.box.x + line.box.width) -
                        std::max(over.x, line.box.x);
        const float h = std::min(over.y + over.height, line.box.y + line.box.height) -
                        std::max(over.y, line.box.y);
        // Both sides are tested because two negative overlaps would multiply to a positive area. A
        // 200 by 40 line counts as covered from 4000 shared square pixels.
        if (w > 0 && h > 0 && w * h >= 0.5f * line.box.width * line.box.height) line.covered = true;
    }
}

void TextBackdropProbe::FillQuad(const engine::ScreenQuad& quad, Color color) {
    Cover(quad, color);
}

engine::Vector2 TextBackdropProbe::NaturalSize(engine::PictureRef picture) {
    return renderer_.NaturalSize(picture);
}

void TextBackdropProbe::DrawPicture(engine::PictureRef, engine::Vector2, const engine::Material*,
                                    const engine::ScreenQuad& quad, Color color) {
    Cover(quad, color);
}

engine::Vector2 TextBackdropProbe::MeasureText(std::string_view text, const engine::Font& font,
                                               int pixelSize, engine::FontStyle style) {
    return renderer_.MeasureText(text, font, pixelSize, style);
}

void TextBackdropProbe::DrawText(std::string_view text, const engine::Font&, int pixelSize,
                                 engine::FontStyle, const engine::ScreenQuad& quad, Color color) {
    const engine::Rect box = BoundsOf(quad);
    // A shadow is drawn just before its text, a few pixels off: the text is what counts.
    if (!lines_.empty()) {
        // Only the latest line is compared. A shadow at (102, 98) is replaced by the same text at
        // (100, 100), since both offsets are under 8.
        const Line& last = lines_.back();
        if (last.text == text && last.pixelSize == pixelSize && std::fabs(last.box.x - box.x) < 8 &&
            std::fabs(last.box.y - box.y) < 8)
            lines_.pop_back();
    }
    lines_.push_back({std::string(text), drawing_, box, color, pixelSize, {}, false});
}
