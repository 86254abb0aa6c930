#include "game/BBQ/Season/SeasonBottleCue.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/BBQ/Order/OrderData.h"
#include "game/BBQ/Order/RequestItemUI.h"
#include "game/BBQ/Season/SeasonBottleUI.h"
#include "game/BBQ/Stall/OrderInTheWorks.h"
#include "game/Common/Player/UserDataManager.h"

namespace game {

namespace {

void Show(engine::GameObject* object, bool shown) {
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}

const OrderRequest* WishFor(SeasonType seasonType) {
    const OrderData* order = OrderInTheWorks();
    if (!order) return nullptr;
    for (const OrderRequest& request : order->requests)
        if (request.seasonType == seasonType) return &request;
    return nullptr;
}

}  // namespace

void SeasonBottleCue::Update() {
    if (!bottle) return;
    const OrderRequest* wish = WishFor(bottle->seasonType);
    Show(wishBadge, wish != nullptr);
    if (wish) {
        if (wishText) {
            const std::string level = RequestItemUI::GetLevelText(wish->level);
            if (wishText->text != level) wishText->text = level;
        }
        if (wishChip)
            wishChip->color = wish->level == RequestLevel::None ? unwantedColor : wantedColor;
    }

    UserDataManager* store = UserDataManager::Instance;
    const SeasonTimeData* stock =
        store ? store->getSeasonTimeDataBySeasonType(bottle->seasonType) : nullptr;
    const bool empty = stock && stock->remainTime <= 0;
    Show(emptyBadge, empty);
    if (bottle->bottleImage) bottle->bottleImage->color.a = empty ? emptyAlpha : 1.0f;
}

}  // namespace game
