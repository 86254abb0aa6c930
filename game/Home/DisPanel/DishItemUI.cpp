/*
 * Draws one dish row and lets the player step its price. The row owns no dish data: it edits the
 * DishViewData it was given in place, so a new price is at once visible to the owner of that
 * record. Both buttons end in Step, which updates the record, redraws the row and then tells the
 * owner.
 */
#include "game/Home/DisPanel/DishItemUI.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Common/Feedback.h"
#include "game/Common/ViewHelpers.h"
#include "game/Market/Goods/GoodsUnits.h"

namespace game {

namespace {

engine::Color BandColour(ProfitBand band) {
    switch (band) {
        // A deep red: pure red is too faint on the cream rows to read.
        case ProfitBand::High:
            return engine::Color::FromBytes(0xb0, 0x10, 0x10);
        case ProfitBand::Low:
            return engine::Color::FromBytes(34, 105, 56);
        case ProfitBand::Normal:
            break;
    }
    return {0.0f, 0.0f, 0.0f, 1.0f};
}

}  // namespace

void DishItemUI::Awake() {
    minusButton->onClick.AddListener([this] { OnMinus(); });
    plusButton->onClick.AddListener([this] { OnPlus(); });
}

// The record must not be null, since it is read before RefreshUI makes its check, and must outlive
// the row's use of it. The expiry date is written only here because stepping the price does not
// change it.
void DishItemUI::Init(DishViewData* viewData, std::function<void()> onChangedCallback) {
    data = viewData;
    expireText->text = fmt::format("{:02}/{:02}", data->expireMonth, data->expireDay);
    onChanged = std::move(onChangedCallback);
    RefreshUI();
}

void DishItemUI::RefreshUI() {
    if (!data || !data->foodItem) return;
    // The food's own picture tells the rows apart at a glance.
    ShowPicture(icon, data->foodItem->foodIcon);
    nameText->text = data->foodItem->foodName;
    kindText->text = data->isFoodData ? "已备好" : "保存后备好";
    countText->text = units::Servings(data->totalCanMakeCount);
    priceText->text = fmt::format("￥{}/{}", data->currentSellPrice, units::kServing);
    profit->text = fmt::format("{}%", data->profit);
    profit->color = BandColour(dish::BandOf(data->profit));
}

void DishItemUI::OnMinus() {
    engine::Debug::Log("执行减少");
    Step(-1);
}

void DishItemUI::OnPlus() {
    Step(+1);
}

// The order matters: the profit is worked out from the price just stepped, and the callback runs
// last, when record and row already agree.
void DishItemUI::Step(int direction) {
    Feedback::Sound("click_success");
    if (!data) return;
    data->currentSellPrice =
        dish::SteppedPrice(data->currentSellPrice, data->goodsItem->goodsId, direction);
    data->profit = dish::CalculateProfit(data->goodsItem.get(), data->currentSellPrice);
    RefreshUI();
    if (onChanged) onChanged();
}

}  // namespace game
