// Lines of an automation script: each is answered with one JSON object, never a crash. The game
// is asked to quit first so `frames` and `wait` check their counts without running for hours.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/testing/ScriptRunner.h"
#include "game/Root/Automation.h"

namespace {

engine::ScriptRunner& Runner() {
    static engine::ScriptRunner runner = [] {
        engine::Debug::SetConsoleEnabled(false);
        engine::Engine::RequestQuit();
        engine::ScriptRunner made;
        game::RegisterAutomation(made);
        return made;
    }();
    return runner;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::ScriptRunner& runner = Runner();
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    for (std::string line; std::getline(in, line);) {
        const engine::OrderedJson reply = runner.RunLine(line);
        if (reply.is_null()) continue;
        const std::optional<engine::OrderedJson> answer =
            engine::ParseJsonLimited(engine::DumpJson(reply));
        if (!answer || !answer->is_object() || !answer->contains("ok")) std::abort();
    }
    engine::Debug::TakeCaptured();
    return 0;
}
