// What the page's scripts (web/glue.js, web/app.js, web/transfer.js) call in the game: the
// automation commands, the text typed into the page field that stands in for the phone's
// keyboard, whether a tap lands on a text field, whether the page covers the game, the screen's
// safe area, and a file the player chose.
#include <emscripten.h>

#include <sstream>
#include <string>

#include "engine/data/WebStorage.h"
#include "engine/input/Device.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/UIRenderer.h"
#include "engine/testing/ScriptRunner.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "game/Root/Automation.h"

namespace {

engine::ScriptRunner& Runner() {
    static engine::ScriptRunner runner = [] {
        engine::ScriptRunner made;
        game::RegisterAutomation(made);
        return made;
    }();
    return runner;
}

}  // namespace

extern "C" {

// Runs automation commands, one a line, between two of the browser's frames, and shows the
// state they leave; the answers are one JSON object a line, as on the command line.
EMSCRIPTEN_KEEPALIVE const char* ng_page_automation(const char* commands) {
    static std::string answers;
    std::istringstream in(commands ? commands : "");
    std::ostringstream out;
    engine::Platform* platform = engine::Platform::Current();
    if (platform) platform->HoldDrawing(true);
    Runner().RunStream(in, out);
    if (platform) {
        platform->HoldDrawing(false);
        platform->Present();
    }
    answers = out.str();
    return answers.c_str();
}

EMSCRIPTEN_KEEPALIVE void ng_page_text(const char* text) {
    if (text && *text) engine::Input::PushText(text);
}

// The text of the file the player chose for the game (WebStorage::ChooseTextFile).
EMSCRIPTEN_KEEPALIVE void ng_page_chosen_file(const char* text) {
    engine::WebStorage::TakeChosenFile(text ? text : "");
}

EMSCRIPTEN_KEEPALIVE void ng_page_composition(const char* text) {
    engine::Input::PushComposition(text ? text : "");
}

// Whether a tap at the canvas pixel (x, y), from the top-left corner, lands on a text field that
// takes it. A phone opens its keyboard only for a page field focused while the tap is being
// handled, and the game takes the tap in its next frame: the page asks at once.
EMSCRIPTEN_KEEPALIVE int ng_page_text_field_at(float x, float y) {
    const float fromBottom = static_cast<float>(engine::Screen::height()) - y;
    engine::Graphic* hit = engine::EventSystem::Raycast({x, fromBottom});
    engine::GameObject* handler = hit ? engine::EventSystem::HandlerOf(hit->gameObject()) : nullptr;
    auto* field = handler ? handler->GetComponent<engine::InputField>() : nullptr;
    return field && field->IsInteractable();
}

// The page covers the game (a phone held upright is asked to turn): it pauses as in the
// background, and runs again once uncovered.
EMSCRIPTEN_KEEPALIVE void ng_page_covered(int covered) {
    if (engine::Platform* platform = engine::Platform::Current())
        platform->SetPaused(engine::PauseCause::PageCovered, covered != 0);
}

// The safe area's insets in canvas pixels, from the browser's safe-area-inset-* values.
EMSCRIPTEN_KEEPALIVE void ng_page_safe_area(float left, float top, float right, float bottom) {
    engine::Screen::SetSafeInsets({left, top, right, bottom});
    if (engine::Platform* platform = engine::Platform::Current()) platform->renderer().Invalidate();
}
}
