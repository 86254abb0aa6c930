#pragma once

#include "engine/input/Device.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIObject.h"
#include "tests/engine/core/EngineFixture.h"

// An empty world with a 1920x1080 screen whose input phase routes pointer events to widgets.
class UiTest : public EngineTest {
  protected:
    void StartProcess() override {
        EngineTest::StartProcess();
        engine::EventSystem::InstallInputPhase();
    }
    // A box with an image at a fixed place on its parent (centre anchors, position from the
    // parent's centre).
    static engine::GameObject* Box(const std::string& name, engine::GameObject* parent,
                                   engine::Vector2 position, engine::Vector2 size) {
        engine::GameObject* o = engine::CreateUIObject(name, parent);
        o->GetComponent<engine::RectTransform>()->Place({0.5f, 0.5f}, position, size);
        o->AddComponent<engine::Image>();
        return o;
    }
    // Press and release at a screen point within one frame.
    static void ClickAt(engine::Vector2 point) {
        engine::Input::PushPointerDown(point);
        engine::Input::PushPointerUp(point);
        Frames(1);
    }
};
