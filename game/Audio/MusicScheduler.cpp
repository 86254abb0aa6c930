/*
 * Gives two sources their clips and start times, or logs a warning and plays nothing when a source
 * or clip is null.
 */
#include "game/Audio/MusicScheduler.h"

#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"

namespace game {

void MusicScheduler::Start() {
    if (!sourceA || !sourceB || !clipA || !clipB) {
        engine::Debug::LogWarning("音乐排程缺少音源或音乐: {}", gameObject()->name());
        return;
    }
    const double start = engine::AudioSettings::dspTime() - kLeadIn;
    sourceA->SetClip(clipA);
    sourceB->SetClip(clipB);
    sourceA->PlayScheduled(start);
    // If clip A lasts 60 s, B starts 60 s after `start`.
    sourceB->PlayScheduled(start + clipA->length());
}

}  // namespace game
