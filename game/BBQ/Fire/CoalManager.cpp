/*
 * Holds the number of coal pieces in the grill and derives the fire from it: the count's share of
 * the maximum picks the level, and the level picks how long the next piece lasts. Update gathers
 * time and burns one piece when that time is reached; AddCoal takes one from the player's stock.
 * Both change the count first and then raise OnCoalChanged, so listeners read the new value.
 */
#include "game/BBQ/Fire/CoalManager.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "game/BBQ/Fire/FireTuning.h"
#include "game/Common/Feedback.h"
#include "game/Common/LoadedCatalogue.h"
#include "game/Common/Player/UserDataManager.h"
#include "game/Common/RequireService.h"

namespace game {

namespace {
constexpr float kNoFireNeedTime = 9999.0f;
}

void CoalManager::Awake() {
    // An instance that fails the claim keeps a grill of size 0, and the test in Update keeps it
    // from burning anything.
    if (!ClaimInstance()) return;
    const FireTuning& fire = LoadedCatalogue<FireTuning>::Get();
    coalData.maxCoalCount = fire.maxCoalCount;
    coalData.lowPersistTime = fire.lowPersistTime;
    coalData.mPersistTime = fire.mPersistTime;
    coalData.hPersistTime = fire.hPersistTime;
}

void CoalManager::Start() {
    coalData.currentCoalCount = 0;
}

void CoalManager::Update() {
    if (Instance == this) TickAutoConsumeCoal();
}

FireLevel CoalManager::GetFireLevel() const {
    if (coalData.maxCoalCount <= 0 || coalData.currentCoalCount <= 0) return FireLevel::None;
    // Both counts are cast first, since whole-number division would give 0 for a partly filled
    // grill. With shares of 0.7 and 0.3, 8 of 10 pieces is High, 5 of 10 Medium and 2 of 10 Low;
    // the higher share has to be tested first.
    const float filling =
        static_cast<float>(coalData.currentCoalCount) / static_cast<float>(coalData.maxCoalCount);
    const FireTuning& fire = LoadedCatalogue<FireTuning>::Get();
    if (filling >= fire.highFilling) return FireLevel::High;
    if (filling >= fire.mediumFilling) return FireLevel::Medium;
    return FireLevel::Low;
}

float CoalManager::GetFirePercent() const {
    if (coalData.maxCoalCount <= 0) return 0.0f;
    return static_cast<float>(coalData.currentCoalCount) /
           static_cast<float>(coalData.maxCoalCount);
}

float CoalManager::GetConsumeNeedTime() const {
    switch (GetFireLevel()) {
        case FireLevel::Low:
            return static_cast<float>(coalData.lowPersistTime);
        case FireLevel::Medium:
            return static_cast<float>(coalData.mPersistTime);
        case FireLevel::High:
            return static_cast<float>(coalData.hPersistTime);
        case FireLevel::None:
            break;
    }
    return kNoFireNeedTime;
}

void CoalManager::TickAutoConsumeCoal() {
    // An empty grill gathers no time. The timer was zeroed when the last piece burned, so the next
    // one added starts from 0.
    if (coalData.currentCoalCount < 1) return;
    coalConsumeTimer += engine::Time::deltaTime();
    // The limit is read anew on each tick: 50 seconds gathered at a level lasting 60 burn a piece
    // at once if the fire moves to a level lasting 40.
    if (coalConsumeTimer < GetConsumeNeedTime()) return;
    // Set to 0 rather than reduced by the limit, so one long frame burns a single piece and the
    // excess time is dropped.
    coalConsumeTimer = 0.0f;
    coalData.currentCoalCount = std::max(0, coalData.currentCoalCount - 1);
    OnCoalChanged.Raise();
}

int CoalManager::GetTotalCoalNum() const {
    const UserDataManager* store = RequireService<UserDataManager>();
    return store ? store->GetGoodsCount(GoodsId::Coal) : 0;
}

bool CoalManager::AddCoal() {
    UserDataManager* store = RequireService<UserDataManager>();
    if (!store) return false;
    // The checks come before the sound and the writes, so a refusal leaves stock, stamina and
    // grill as they were.
    if (coalData.currentCoalCount >= coalData.maxCoalCount) return false;
    if (GetTotalCoalNum() <= 0) {
        engine::Debug::Log("totalCoal <= 0");
        return false;
    }
    Feedback::Sound("click_success");
    // The piece leaves the stock and lies in the grill in one write.
    const auto batch = store->BatchSaves();
    store->SubGoodsCountData(GoodsId::Coal, 1);
    store->TryConsumePower(1);
    ++coalData.currentCoalCount;
    // The batch lives until the function returns, so listeners run while it is still open.
    OnCoalChanged.Raise();
    return true;
}

}  // namespace game
