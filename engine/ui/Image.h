#pragma once

#include <string>

#include "engine/data/PictureRef.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A picture (or, without one, a flat colour) in its box. The picture is rasterised at the size
// it is drawn. preserveAspect fits it inside the box without distortion; fillAmount below 1
// shows only a part of it, growing from fillOrigin along fillMethod (a stamina bar).
class Image : public Graphic {
  public:
    enum class FillMethod { Horizontal, Vertical };
    enum class FillOrigin { Start, End };  // left/bottom or right/top

    PictureRef sprite;
    bool preserveAspect = false;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Start;
    float fillAmount = 1.0f;

    // Shorthand: the picture of assets/art/<artName>.svg.
    void SetSprite(const std::string& artName);

    void Draw(DrawContext& context, const Affine2& toScreen, float alpha) override;
};

}  // namespace engine
