#include "game/BBQ/Cusumer/ConsumerUI.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/BBQ/Order/OrderText.h"
#include "game/BBQ/Season/SeasonManager.h"
#include "game/BBQ/Stall/ViewHelpers.h"
#include "game/Common/GameTime/GameTimeManager.h"

namespace game {

void ConsumerUI::Init(CustomerRuntimePtr data) {
    customer = std::move(data);
    RefreshUI();
    RefreshDialog();
}

void ConsumerUI::RefreshUI() {
    if (!customer) return;
    ShowPicture(icon, customer->data ? customer->data->icon : engine::PictureRef{});
    if (holidayHat)
        holidayHat->SetActive(GameTimeManager::Instance && GameTimeManager::Instance->isHoliday());
}

void ConsumerUI::RefreshDialog() {
    if (!dialogText || !customer || !customer->order) return;
    dialogText->text = SpeechBubbleText(*customer->order, [](SeasonType type) {
        SeasonItemPtr season =
            SeasonManager::Instance ? SeasonManager::Instance->GetSeasonItem(type) : nullptr;
        return season ? season->seasonName : std::string();
    });
}

}  // namespace game
