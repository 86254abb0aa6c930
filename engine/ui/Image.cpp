/*
 * Draws a picture or a flat colour by narrowing the box in steps: first to the picture's
 * proportions, then to the filled part, with the texture coordinates cut to match. The resulting
 * quad goes to the DrawContext, which does the rendering.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/data/AssetRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Image::SetSprite(const std::string& artName) {
    sprite = AssetRegistry::Instance().Picture(artName);
}

void Image::Draw(DrawContext& context, const Affine2& toScreen, float alpha) {
    const RectTransform* rt = rectTransform();
    const float fill = std::clamp(fillAmount, 0.0f, 1.0f);
    if (!rt || fill <= 0.0f) return;
    Rect box = rt->rect();
    if (sprite && preserveAspect) {
        const Vector2 natural = context.NaturalSize(sprite);
        if (natural.x > 0 && natural.y > 0) {
            // The smaller ratio makes both sides fit. A 50x50 picture in a 200x100 box gets scale
            // 2, is drawn at 100x100 and moves in by 50 on the left.
            const float scale = std::min(box.width / natural.x, box.height / natural.y);
            const Vector2 fitted = natural * scale;
            box = {box.x + (box.width - fitted.x) / 2, box.y + (box.height - fitted.y) / 2,
                   fitted.x, fitted.y};
        }
    }
    // Measured before the fill cuts the box, so a changing fillAmount keeps asking for the same
    // raster.
    const Vector2 pixelSize{box.width * toScreen.ScaleX(), box.height * toScreen.ScaleY()};

    // The shown part of the box and of the picture (v runs down from the top).
    Rect shown = box;
    float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
    const bool fromStart = fillOrigin == FillOrigin::Start;
    if (fillMethod == FillMethod::Horizontal) {
        shown.width = box.width * fill;
        if (!fromStart) shown.x = box.x + box.width - shown.width;
        u0 = fromStart ? 0 : 1 - fill;
        u1 = fromStart ? fill : 1;
    } else {
        shown.height = box.height * fill;
        if (!fromStart) shown.y = box.y + box.height - shown.height;
        // Since v runs downwards, a fill from the bottom shows the end of the range: 0.25 gives v
        // from 0.75 to 1.
        v0 = fromStart ? 1 - fill : 0;
        v1 = fromStart ? 1 : fill;
    }
    ScreenQuad quad = QuadOf(toScreen, shown);
    quad.uv[0] = {u0, v1};
    quad.uv[1] = {u1, v1};
    quad.uv[2] = {u1, v0};
    quad.uv[3] = {u0, v0};

    const Color tinted = DrawColor(alpha);
    if (tinted.a <= 0.0f) return;
    if (sprite) {
        context.DrawPicture(sprite, pixelSize, material.get(), quad, tinted);
    } else {
        // A flat colour is graded here, while a picture's material is handed to the context.
        context.FillQuad(quad, material ? material->Grade(tinted) : tinted);
    }
}

}  // namespace engine
