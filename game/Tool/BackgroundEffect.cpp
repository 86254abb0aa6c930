/*
 * Turns a key press or a direct SetDay or SetNight call into three floats that Grade writes to the
 * background's material. Nothing is graded at start, so the picture keeps its look until the first
 * call.
 */
#include "game/Tool/BackgroundEffect.h"

#include <memory>

#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"

namespace game {

void BackgroundEffect::SetDay() {
    Grade(1.2f, 0.9f, -0.3f);
}

void BackgroundEffect::SetNight() {
    Grade(0.8f, 1.1f, 0.2f);
}

void BackgroundEffect::Grade(float brightness, float saturation, float temperature) {
    if (!background) {
        engine::Debug::LogWarning("BackgroundEffect on {}: no background image",
                                  gameObject()->name());
        return;
    }
    // Made on the first grade and then kept; a material already set is changed in place, which
    // also affects anything else that shares it.
    if (!background->material) background->material = std::make_shared<engine::Material>();
    background->material->SetFloat("_Brightness", brightness);
    background->material->SetFloat("_Saturation", saturation);
    background->material->SetFloat("_Temperature", temperature);
}

void BackgroundEffect::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::D)) SetDay();
    if (engine::Input::GetKeyDown(engine::KeyCode::N)) SetNight();
}

}  // namespace game
