#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/ui/DrawContext.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/Material.h"

namespace engine {

class RectTransform;

// Something drawn in its object's box on a canvas layer: Image, Text, LineDrawer. A disabled
// graphic is neither drawn nor hit by the pointer.
class Graphic : public Behaviour {
  public:
    Color color = Color::white();
    // Whether the pointer stops here (and reaches the controls above it in the tree).
    bool raycastTarget = true;
    // Optional colour grade of this graphic (shared: several images may use one look).
    std::shared_ptr<Material> material;

    RectTransform* rectTransform() const;
    // Multiplier set by the control that owns this graphic (pressed and disabled tints).
    void SetControlTint(Color tint) { controlTint_ = tint; }
    Color controlTint() const { return controlTint_; }

    // Draws with `toScreen` mapping the box's space to pixels and `alpha` the groups' opacity.
    virtual void Draw(DrawContext& context, const Affine2& toScreen, float alpha) = 0;
    // Whether a screen point falls on this graphic (its box by default).
    virtual bool HitTest(Vector2 screenPoint, const Affine2& toScreen) const;

  protected:
    // The colour to draw: colour x control tint x group alpha.
    Color DrawColor(float alpha) const;

  private:
    Color controlTint_ = Color::white();
};

}  // namespace engine
