/*
 * Writes the image's color field directly from two keys, so whatever colour it had before is lost.
 * Without an image Start warns once and the key checks are skipped.
 */
#include "game/Tool/BackgroundColorTest.h"

#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"

namespace game {

void BackgroundColorTest::Start() {
    if (!background) {
        engine::Debug::LogWarning("BackgroundColorTest on {}: no background image",
                                  gameObject()->name());
        return;
    }
    background->color = nightColor;
}

void BackgroundColorTest::Update() {
    if (!background) return;
    if (engine::Input::GetKeyDown(engine::KeyCode::D)) {
        engine::Debug::Log("切换白天");
        background->color = dayColor;
    }
    if (engine::Input::GetKeyDown(engine::KeyCode::N)) {
        engine::Debug::Log("切换夜晚");
        background->color = nightColor;
    }
}

}  // namespace game
