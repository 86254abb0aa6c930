/*
 * Recomputes a bottle's marks from live data each frame and keeps no state of its own. Update
 * finds the order's request for this seasoning, ShowWish sets it against the shakes already on the
 * grill, and wish_mark::MarkOf decides the words and kind that pick the colours. The stock is then
 * checked separately, so a bottle can show a wish and be empty at once.
 */
#include "game/BBQ/Season/SeasonBottleCue.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/BBQ/Grill/GrillManager.h"
#include "game/BBQ/Order/OrderData.h"
#include "game/BBQ/Season/SeasonBottleUI.h"
#include "game/BBQ/Season/WishMark.h"
#include "game/BBQ/Stall/OrderInTheWorks.h"
#include "game/Common/Player/UserDataManager.h"
#include "game/Common/RequireService.h"

namespace game {

namespace {

// Switches the object only when its state differs, since this runs every frame.
void Show(engine::GameObject* object, bool shown) {
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}

// The first request for the type wins. Null means no order or no request for it. The pointer
// reaches into the order's own list, so it is used within the frame and not kept.
const OrderRequest* WishFor(SeasonType seasonType) {
    const OrderData* order = OrderInTheWorks();
    if (!order) return nullptr;
    for (const OrderRequest& request : order->requests)
        if (request.seasonType == seasonType) return &request;
    return nullptr;
}

}  // namespace

int SeasonBottleCue::ShakenOnGrill(SeasonType seasonType) {
    const GrillManager* grill = FindService<GrillManager>();
    if (!grill || !grill->currentMakeOrder || grill->GetGrillFoods().empty()) return 0;
    // Every shake lands on every skewer: the first one speaks for all.
    for (const GrillSeasonData& season : grill->GetGrillFoods().front()->seasonDatas)
        if (season.seasonType == seasonType) return season.count;
    return 0;
}

// Needs a non-null bottle, which Update checks first. For a More wish, one shake gives "×1" in
// wantedColor, two give "✓" in metColor, and three give the warning picture with warningTextColor.
void SeasonBottleCue::ShowWish(RequestLevel level) {
    const wish_mark::Mark mark = wish_mark::MarkOf(level, ShakenOnGrill(bottle->seasonType));
    if (wishText) {
        if (wishText->text != mark.text) wishText->text = mark.text;
        wishText->color = mark.warning() ? warningTextColor : textColor;
    }
    if (!wishChip) return;
    wishChip->sprite = mark.warning() ? warningPicture : engine::PictureRef();
    switch (mark.kind) {
        case wish_mark::Kind::ShakesOwed:
            wishChip->color = wantedColor;
            break;
        case wish_mark::Kind::Met:
            wishChip->color = metColor;
            break;
        case wish_mark::Kind::Unwanted:
            wishChip->color = unwantedColor;
            break;
        case wish_mark::Kind::ShakenAnyway:
        case wish_mark::Kind::TooMany:
            wishChip->color = engine::Color::white();  // the picture's own colours
            break;
    }
}

void SeasonBottleCue::Update() {
    if (!bottle) return;
    const OrderRequest* wish = WishFor(bottle->seasonType);
    Show(wishBadge, wish != nullptr);
    if (wish) ShowWish(wish->level);

    UserDataManager* store = FindService<UserDataManager>();
    const SeasonTimeData* stock =
        store ? store->getSeasonTimeDataBySeasonType(bottle->seasonType) : nullptr;
    // A seasoning without a stock record does not count as empty.
    const bool empty = stock && stock->remainTime <= 0;
    Show(emptyBadge, empty);
    // Only the alpha is written, so any tint on the bottle picture stays.
    if (bottle->bottleImage) bottle->bottleImage->color.a = empty ? emptyAlpha : 1.0f;
}

}  // namespace game
