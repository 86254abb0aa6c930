#include "game/Common/RedeemCode/ToastCommands.h"

#include "game/Common/RedeemCode/ToastManager.h"

namespace game {

void RegisterToastCommands(engine::ScriptRunner& runner) {
    runner.Register("toast", [](const engine::ScriptRunner::Command&, engine::OrderedJson& reply) {
        const auto text =
            ToastManager::Instance ? ToastManager::Instance->CurrentText() : std::nullopt;
        reply["toast"] = text ? engine::OrderedJson(*text) : engine::OrderedJson(nullptr);
    });
}

}  // namespace game
