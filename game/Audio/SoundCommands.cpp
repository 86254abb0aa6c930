/*
 * Puts the audio capture's list of played sounds into the reply of a script command.
 */
#include "game/Audio/SoundCommands.h"

#include "engine/audio/AudioCapture.h"

namespace game {

void RegisterSoundCommands(engine::ScriptRunner& runner) {
    runner.Register("sounds", [](const engine::ScriptRunner::Command&, engine::OrderedJson& reply) {
        reply["sounds"] = engine::AudioCapture::TakePlayed();
    });
}

}  // namespace game
