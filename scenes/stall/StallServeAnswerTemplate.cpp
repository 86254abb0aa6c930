/*
 * Builds the view that answers a serve: a dark chip with a word and a payment line, and a set of
 * coins. The builder creates the objects and hands them to one ServeAnswerUI on the root, which
 * gets the customer area, the money counter callback and the two mood colours as well. Texts start
 * empty, to be filled in by that component.
 */
#include "scenes/stall/StallServeAnswerTemplate.h"

#include <utility>

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIObject.h"
#include "game/BBQ/Order/ServeAnswerUI.h"
#include "scenes/shared/ViewParts.h"

namespace scenes {

using engine::GameObject;
using engine::TextAnchor;
using namespace parts;

namespace {

constexpr int kCoins = 6;
// A light red that reads on the chip's charcoal.
constexpr engine::Color kDispleasedRed = engine::Color::FromBytes(0xff, 0x8a, 0x7a);

}  // namespace

GameObject* BuildServeAnswer(GameObject* parent, game::StallCustomerArea* customers,
                             std::function<game::PlayerTopUI*()> moneyCounter) {
    engine::BuildScope scope;
    engine::RectTransform* rect = engine::CreateUIRect("ServeAnswerUI", parent);
    rect->StretchToParent();
    GameObject* root = rect->gameObject();
    auto* answer = root->AddComponent<game::ServeAnswerUI>();
    answer->customers = customers;
    // A function rather than a pointer, so the counter can be looked up when it is needed.
    answer->moneyCounter = std::move(moneyCounter);
    answer->pleasedColor = palette::kWarmYellow;
    answer->displeasedColor = kDispleasedRed;

    engine::RectTransform* chip = engine::CreateUIRect("serveChip", root);
    chip->sizeDelta = {260.0f, 132.0f};
    Backing(chip->gameObject(), palette::kCharcoal.WithAlpha(0.92f));
    answer->chip = chip;
    answer->chipFade = chip->gameObject()->AddComponent<engine::CanvasGroup>();
    answer->wordText = LabelAt("serveWord", chip->gameObject(), "", 48, palette::kWarmYellow, 0, 4,
                               260, 72, TextAnchor::MiddleCenter, true);
    answer->payText = LabelAt("servePay", chip->gameObject(), "", 36, palette::kCream, 0, 76, 260,
                              52, TextAnchor::MiddleCenter, true);
    // The coins hang on the root, not on the chip, so the chip's fade and movement do not affect
    // them. Being created later, they draw over it.
    for (int i = 0; i < kCoins; ++i) {
        engine::Image* coin = Picture("coin", root, "stall/icon_money");
        coin->rectTransform()->sizeDelta = {56.0f, 56.0f};
        answer->coins.push_back(coin);
    }
    return root;
}

}  // namespace scenes
