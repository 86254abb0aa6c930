/*
 * Builds the two modal panels shown when the stall closes: a question with two buttons, and a
 * summary of the night with one. Each builder gets a card from Modal, places captions, texts and
 * buttons at fixed offsets from the card's top-left corner, and hands the changing texts and the
 * buttons to the panel's view component. The back key is tied to one of those buttons once it
 * exists, and the finished panel is switched off before it is returned.
 */
#include "scenes/stall/StallCloseTemplates.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/BBQ/CloseStallConfirmPanel.h"
#include "game/BBQ/NightSummaryPanel.h"
#include "game/Common/BackKey.h"
#include "scenes/shared/ViewParts.h"

namespace scenes {

using engine::GameObject;
using engine::TextAnchor;
using namespace parts;

namespace {

constexpr float kCardWidth = 1000.0f;
constexpr float kInset = 64.0f;
// The inset comes off both sides: 1000 - 2 * 64 leaves 872 units for text.
constexpr float kTextWidth = kCardWidth - 2 * kInset;
constexpr float kButtonWidth = 320.0f;

engine::Button* ButtonAt(GameObject* card, const char* name, const char* label, float x, float y) {
    engine::Button* button = WideButton(name, card, label);
    AtTopLeft(button->gameObject()->GetComponent<engine::RectTransform>(), x, y, kButtonWidth,
              kTouchSize);
    return button;
}

// The dishes left, wrapped to the card, top-aligned so a long list grows downwards.
engine::Text* LeftoverList(GameObject* card, float y, float height) {
    return LabelAt("leftoverText", card, "", kBodySize, palette::kInk, kInset, y, kTextWidth,
                   height, TextAnchor::UpperLeft);
}

}  // namespace

GameObject* BuildCloseStallConfirmPanel(GameObject* parent) {
    engine::BuildScope scope;
    constexpr float kHeight = 680.0f;
    // Modal sets this through its last argument, so nothing can be put on the card before that
    // call.
    GameObject* card = nullptr;
    GameObject* panel = Modal("closeStallConfirmPanel", parent, kCardWidth, kHeight, "收摊", &card);
    auto* view = panel->AddComponent<game::CloseStallConfirmPanel>();
    view->questionText = LabelAt("questionText", card, "", 44, palette::kLanternInk, kInset, 96,
                                 kTextWidth, 72, TextAnchor::MiddleLeft, true);
    LabelAt("stockCaption", card, "还没卖的菜：", kBodySize, palette::kInkSoft, kInset, 180,
            kTextWidth, 52);
    view->leftoverText = LeftoverList(card, 240, 260);
    // 680 - 96 - 40 = 544, which leaves 44 units below the leftover list (240 to 500) and 40 below
    // the buttons.
    const float buttonsTop = kHeight - kTouchSize - 40;
    view->cancelButton = ButtonAt(card, "cancelButton", "继续营业", kInset, buttonsTop);
    view->confirmButton =
        ButtonAt(card, "confirmButton", "收摊", kCardWidth - kInset - kButtonWidth, buttonsTop);
    // Back stands for the cancel button; passing confirmButton here would make the back key
    // confirm the close.
    game::BackKeyClosable::Mark(panel, view->cancelButton);
    panel->SetActive(false);
    return panel;
}

GameObject* BuildNightSummaryPanel(GameObject* parent) {
    engine::BuildScope scope;
    constexpr float kHeight = 900.0f;
    constexpr float kRowHeight = 64.0f;
    GameObject* card = nullptr;
    GameObject* panel = Modal("nightSummaryPanel", parent, kCardWidth, kHeight, "今晚小结", &card);
    auto* view = panel->AddComponent<game::NightSummaryPanel>();
    float y = 96.0f;
    // Captures y by reference and moves it down one row per call, so the order of the calls below
    // is the order on the card.
    const auto row = [&](const char* name, const char* caption) {
        LabelAt(std::string(name) + "Caption", card, caption, kBodySize, palette::kInk, kInset, y,
                300, kRowHeight);
        engine::Text* value = LabelAt(name, card, "", kBodySize, palette::kInk, kInset + 300, y,
                                      kTextWidth - 300, kRowHeight, TextAnchor::MiddleRight, true);
        y += kRowHeight;
        return value;
    };
    view->servedText = row("servedText", "出餐");
    view->perfectText = row("perfectText", "完美出餐");
    view->incomeText = row("incomeText", "今晚收入");
    view->incomeText->color = palette::kLanternInk;
    view->noPayText = row("noPayText", "没收到钱");
    view->reviewText = row("reviewText", "今晚评价");
    // Five rows from 96 bring y to 416, so the list runs from 484 to 684 and the button starts at
    // 764. One more row would still fit; a second would push the list's box into the button.
    LabelAt("leftoverCaption", card, "剩下的菜", kBodySize, palette::kInkSoft, kInset, y + 12,
            kTextWidth, 52);
    view->leftoverText = LeftoverList(card, y + 68, 200);
    view->continueButton = ButtonAt(card, "continueButton", "回家", (kCardWidth - kButtonWidth) / 2,
                                    kHeight - kTouchSize - 40);
    game::BackKeyClosable::Mark(panel, view->continueButton);
    panel->SetActive(false);
    return panel;
}

}  // namespace scenes
