#pragma once

#include "engine/core/Behaviour.h"
#include "engine/data/PictureRef.h"
#include "engine/ui/Geometry.h"

namespace engine {
class Image;
class Text;
class Toggle;
}  // namespace engine

namespace game {

// One screen-mode switch and its two looks (background, icon tint, label colour). While shown
// it follows its switch; SetState changes the switch quietly. Missing parts are skipped.
class ModeToggleItem : public engine::Behaviour {
  public:
    // Looked up on the same object when not set.
    engine::Toggle* toggle = nullptr;
    engine::Image* bgIcon = nullptr;
    engine::Image* background = nullptr;
    engine::Text* label = nullptr;
    engine::PictureRef offBackground;
    engine::PictureRef onBackground;
    engine::PictureRef offIcon;
    engine::PictureRef onIcon;
    engine::Color offLabelColor{0.25f, 0.16f, 0.1f, 1.0f};
    engine::Color onLabelColor{1.0f, 1.0f, 1.0f, 1.0f};

    engine::Toggle* Toggle() const { return toggle; }
    // Sets the switch without raising its change notification, then shows that state.
    void SetState(bool isOn);
    void Refresh(bool isOn);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    int listener_ = 0;
};

}  // namespace game
