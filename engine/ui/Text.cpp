/*
 * Draws text in lines aligned in the box, with an optional shadow and caret. Layout measures in
 * raster pixels and keeps its lines until an input changes, while Draw positions them in the box's
 * local units, dividing by sx and sy to convert. Layout must run before the line loop, which reads
 * lines_ and lineWidths_ by the same index.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Utf8.h"
#include "engine/ui/LineBreaker.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
constexpr int kMaxPixelSize = 512;
}

void Text::Layout(DrawContext& context, int pixelSize, float widthPixels) {
    const bool wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
    // Reuses the last layout when nothing that affects it has changed. The width matters only when
    // wrapping, and changes under half a pixel don't count.
    if (text == layoutText_ && pixelSize == layoutPixelSize_ && wrap == layoutWrap_ &&
        fontStyle == layoutStyle_ && UsedFont() == layoutFont_ &&
        (!wrap || std::fabs(widthPixels - layoutWidth_) < 0.5f))
        return;
    layoutText_ = text;
    layoutPixelSize_ = pixelSize;
    layoutWrap_ = wrap;
    layoutWidth_ = widthPixels;
    layoutStyle_ = fontStyle;
    layoutFont_ = UsedFont();
    auto measure = [&](std::string_view run) {
        return context.MeasureText(run, UsedFont(), pixelSize, fontStyle).x;
    };
    lines_ = wrap ? BreakLines(text, widthPixels, measure) : SplitParagraphs(text);
    lineWidths_.clear();
    for (const std::string& line : lines_)
        lineWidths_.push_back(line.empty() ? 0 : measure(line));
}

void Text::Draw(DrawContext& context, const Affine2& toScreen, float alpha) {
    const RectTransform* rt = rectTransform();
    const Color tinted = DrawColor(alpha);
    // Empty text still draws when a caret is shown.
    if (!rt || (text.empty() && caretIndex < 0) || tinted.a <= 0.0f) return;
    const float screenX = toScreen.ScaleX(), screenY = toScreen.ScaleY();
    if (screenX <= 0 || screenY <= 0 || fontSize <= 0) return;
    const float wanted = std::min(fontSize * screenY, static_cast<float>(kMaxPixelSize));
    const int pixelSize = RasterSize(wanted);
    // Raster pixels per local unit: the raster is stretched from its size to the wanted one.
    const float k = wanted / static_cast<float>(pixelSize);
    // For font size 20 at scale 1.5, wanted is 30; if the raster size is 32, k is 0.9375 and sy is
    // 1.6, so 32 raster pixels cover 20 local units.
    const float sx = screenX / k, sy = screenY / k;
    const Rect box = rt->rect();
    Layout(context, pixelSize, box.width * sx);

    // Only the height of this measurement is used, so an empty string will do.
    const float lineHeight =
        context.MeasureText("", UsedFont(), pixelSize, fontStyle).y * lineSpacing / sy;
    const Vector2 where = AnchorFraction(alignment);
    const float blockHeight = lineHeight * static_cast<float>(lines_.size());
    // The y axis points up, so where.y = 1 starts at the top edge. A block of 40 in a box of 100
    // with where.y = 0.5 starts 30 below it.
    float top = box.y + box.height - (box.height - blockHeight) * (1 - where.y);
    int caretLeft = caretIndex;
    for (std::size_t i = 0; i < lines_.size(); ++i, top -= lineHeight) {
        const float lineBottom = top - lineHeight;
        const bool clipped = lineBottom < box.y - 0.5f || top > box.y + box.height + 0.5f;
        // A text of one line is drawn even if it doesn't fit, so a low box doesn't blank it.
        if (verticalOverflow == VerticalWrapMode::Truncate && clipped && lines_.size() > 1)
            continue;
        const float width = lineWidths_[i] / sx;
        const float left = box.x + (box.width - width) * where.x;
        if (!lines_[i].empty()) {
            const Rect line{left, lineBottom, width, lineHeight};
            if (shadowDistance.x != 0 || shadowDistance.y != 0) {
                Color shade = shadowColor;
                // The shadow fades with the text and is drawn first, to lie beneath it.
                shade.a *= tinted.a;
                const Rect offset{line.x + shadowDistance.x, line.y + shadowDistance.y, line.width,
                                  line.height};
                context.DrawText(lines_[i], UsedFont(), pixelSize, fontStyle,
                                 QuadOf(toScreen, offset), shade);
            }
            context.DrawText(lines_[i], UsedFont(), pixelSize, fontStyle, QuadOf(toScreen, line),
                             tinted);
        }
        if (caretLeft < 0) continue;
        const std::vector<char32_t> chars = utf8::Decode(lines_[i]);
        const int count = static_cast<int>(chars.size());
        // caretLeft counts down through the lines: for "abc" and "de", index 4 leaves 1, after the
        // "d". Index 3 stays at the end of "abc", and an index past the text lands after the last
        // character.
        if (caretLeft <= count || i + 1 == lines_.size()) {
            const std::vector<char32_t> before(
                chars.begin(), chars.begin() + std::min<std::size_t>(caretLeft, chars.size()));
            const float x =
                left +
                context.MeasureText(utf8::Encode(before), UsedFont(), pixelSize, fontStyle).x / sx;
            // Dividing by screenX keeps the caret two pixels wide at any scale.
            context.FillQuad(QuadOf(toScreen, {x, lineBottom + lineHeight * 0.1f, 2.0f / screenX,
                                               lineHeight * 0.8f}),
                             tinted);
            // A negative value marks the caret as drawn, so later lines skip it.
            caretLeft = -1;
        } else {
            caretLeft -= count;
        }
    }
}

}  // namespace engine
