/*
 * Fills a customer's view from its shared runtime record, then plays the reaction to a serve. Init
 * stores the record before both refreshes, since each returns early without it. React overwrites
 * the order's text in the same bubble, so a later RefreshDialog would bring the order back.
 */
#include "game/BBQ/Cusumer/ConsumerUI.h"

#include <cmath>
#include <numbers>

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/BBQ/Order/OrderText.h"
#include "game/BBQ/Season/SeasonManager.h"
#include "game/Common/GameTime/GameTimeManager.h"
#include "game/Common/RequireService.h"
#include "game/Common/ViewHelpers.h"

namespace game {

void ConsumerUI::Init(CustomerRuntimePtr data) {
    customer = std::move(data);
    RefreshUI();
    RefreshDialog();
}

void ConsumerUI::RefreshUI() {
    if (!customer) return;
    ShowPicture(icon, customer->data ? customer->data->icon : engine::PictureRef{});
    const GameTimeManager* clock = FindService<GameTimeManager>();
    // Without a clock service the hat is hidden.
    if (holidayHat) holidayHat->SetActive(clock && clock->isHoliday());
}

void ConsumerUI::RefreshDialog() {
    // Without an order the bubble keeps its previous text.
    if (!dialogText || !customer || !customer->order) return;
    dialogText->text = SpeechBubbleText(*customer->order, [](SeasonType type) {
        const SeasonManager* seasons = FindService<SeasonManager>();
        SeasonItemPtr season = seasons ? seasons->GetSeasonItem(type) : nullptr;
        return season ? season->seasonName : std::string();
    });
}

void ConsumerUI::React(bool pleased, const std::string& line) {
    if (dialogText) dialogText->text = line;
    if (reactionFace) {
        reactionFace->sprite = pleased ? pleasedFace : displeasedFace;
        reactionFace->gameObject()->SetActive(true);
    }
    if (!pleased && dialogIcon) StartCoroutine(ShakeBubble());
}

engine::Routine ConsumerUI::ShakeBubble() {
    engine::RectTransform* bubble = dialogIcon->rectTransform();
    const float restX = bubble->anchoredPosition.x;
    // A shakeSeconds of zero skips the loop, so nothing divides by it.
    for (float t = 0.0f; t < shakeSeconds; t += engine::Time::unscaledDeltaTime()) {
        // Four swings, dying away.
        const float swing = std::sin(t / shakeSeconds * 8.0f * std::numbers::pi_v<float>);
        // With the defaults, t = 0.03125 is a sixteenth of the shake: swing is 1 and the offset 14
        // * 15/16 = 13.125.
        bubble->anchoredPosition.x = restX + shakeDistance * swing * (1.0f - t / shakeSeconds);
        co_await engine::NextFrame{};
    }
    // The last frame drawn can still be off centre.
    bubble->anchoredPosition.x = restX;
}

}  // namespace game
