/*
 * Decides which shopkeeper talk is due by matching the ordered list of talks against the foods
 * unlocked in the goods manager. Awake fills the list and Start marks the talks of foods already
 * unlocked as played. Afterwards the talk screen asks for the current talk and hands it back when
 * it ends, which lets the next one in the list come up.
 */
#include "game/Market/talk/TalkDialogueTypeManager.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "game/Common/LoadedCatalogue.h"
#include "game/Common/RequireService.h"
#include "game/Market/Goods/asset/GoodsItemManager.h"
#include "game/Market/MarketCatalogue.h"

namespace game {

namespace {

std::vector<GoodsId> UnlockedFoods() {
    std::vector<GoodsId> ids;
    const GoodsItemManager* market = RequireService<GoodsItemManager>();
    // Without a goods manager the list is empty, so no talk is due and none is marked as played.
    if (!market) return ids;
    for (const GoodsItemPtr& item : market->GetUnLockAllGoodsItem())
        ids.push_back(item->goodsId);
    return ids;
}

bool Contains(const std::vector<GoodsId>& ids, GoodsId id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

void TalkDialogueTypeManager::Awake() {
    if (!ClaimInstance()) return;
    if (!dialogueTypes.empty()) return;
    for (const TalkDialogueType& talk : LoadedCatalogue<MarketCatalogue>::Get().talks)
        dialogueTypes.push_back(std::make_shared<TalkDialogueType>(talk));
}

void TalkDialogueTypeManager::MarkUnlockedTalksPlayed() {
    const std::vector<GoodsId> unlocked = UnlockedFoods();
    // Flags are only raised here, so a talk that was already played stays so even if its good is
    // locked now; InitData is what clears them.
    for (const TalkDialogueTypePtr& talk : dialogueTypes)
        if (Contains(unlocked, talk->fGoodsId)) talk->isEnd = true;
}

void TalkDialogueTypeManager::InitData() {
    for (const TalkDialogueTypePtr& talk : dialogueTypes)
        talk->isEnd = false;
}

TalkDialogueTypePtr TalkDialogueTypeManager::getCurrentTalkDialogueType() const {
    const auto next = std::find_if(dialogueTypes.begin(), dialogueTypes.end(),
                                   [](const TalkDialogueTypePtr& talk) { return !talk->isEnd; });
    const std::vector<GoodsId> unlocked = UnlockedFoods();
    engine::Debug::Log("对话组 {} 个, 未播放 {} 个", dialogueTypes.size(),
                       std::count_if(dialogueTypes.begin(), dialogueTypes.end(),
                                     [](const TalkDialogueTypePtr& talk) { return !talk->isEnd; }));
    for (GoodsId id : unlocked)
        engine::Debug::Log("已解锁商品: {}", static_cast<int>(id));
    // Only the first unplayed talk is tested. If talk 1 is played, talk 2's good is locked and
    // talk 3's is unlocked, the result is null until good 2 unlocks.
    if (next == dialogueTypes.end() || !Contains(unlocked, (*next)->fGoodsId)) return nullptr;
    return *next;
}

void TalkDialogueTypeManager::updateTalkDialogueTyped(const TalkDialogueTypePtr& talk) {
    // The pointer is shared with the list, so the next search already skips this talk.
    if (talk) talk->isEnd = true;
}

}  // namespace game
