/*
 * Registers a script command that reports the toast on screen; a missing service is logged by the
 * lookup and answers null, just as an empty screen does.
 */
#include "game/Common/RedeemCode/ToastCommands.h"

#include "game/Common/RedeemCode/ToastManager.h"
#include "game/Common/RequireService.h"

namespace game {

void RegisterToastCommands(engine::ScriptRunner& runner) {
    runner.Register("toast", [](const engine::ScriptRunner::Command&, engine::OrderedJson& reply) {
        const ToastManager* toasts = RequireService<ToastManager>();
        const auto text = toasts ? toasts->CurrentText() : std::nullopt;
        reply["toast"] = text ? engine::OrderedJson(*text) : engine::OrderedJson(nullptr);
    });
}

}  // namespace game
