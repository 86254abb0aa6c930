#include "game/Common/Bootstrap.h"

#include "engine/core/GameObject.h"
#include "game/Audio/AudioCueManager.h"
#include "game/BBQ/Season/SeasonManager.h"
#include "game/Common/GameTime/GameTimeManager.h"
#include "game/Common/Player/UserDataManager.h"

namespace game {

namespace {
template <class Service>
void Ensure(const char* name) {
    if (!Service::Instance) engine::GameObject::Create(name)->AddComponent<Service>();
}
}  // namespace

void EnsureServices() {
    // The record first: the clock and the others read it on their first frame.
    Ensure<UserDataManager>("UserDataManager");
    Ensure<GameTimeManager>("GameTimeManager");
    Ensure<SeasonManager>("SeasonManager");
    if (!AudioCueManager::Instance) AudioCueManager::CreateFromRegistry();
}

}  // namespace game
