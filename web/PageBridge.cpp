// What the page's script (web/glue.js) calls in the game: the automation commands, and the text
// typed into the page field that stands in for the phone's keyboard.
#include <emscripten.h>

#include <sstream>
#include <string>

#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/testing/DriverCommands.h"
#include "engine/testing/ScriptRunner.h"
#include "game/Common/Automation.h"

namespace {

engine::ScriptRunner& Runner() {
    static engine::ScriptRunner runner = [] {
        engine::ScriptRunner made;
        engine::RegisterDriverCommands(made);
        game::RegisterScriptCommands(made);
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

EMSCRIPTEN_KEEPALIVE void ng_page_composition(const char* text) {
    engine::Input::PushComposition(text ? text : "");
}
}
