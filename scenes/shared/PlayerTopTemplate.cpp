/*
 * Builds the bar with money, stamina, date and review rate, and the dark band that lies behind it.
 * BuildPlayerTopUI adds a PlayerTopUI component first, and the helpers then create the parts and
 * store in it those that change. The stamina note is the exception: it works through its own
 * component and two click listeners. Parts are placed by fixed offsets from the bar's left edge,
 * so widening one means checking its neighbour on the right.
 */
#include "scenes/shared/PlayerTopTemplate.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIObject.h"
#include "game/Common/Player/PlayerTopUI.h"
#include "game/Home/StaminaHelpPanel.h"
#include "scenes/shared/ViewParts.h"

namespace scenes {

using engine::GameObject;
using engine::TextAnchor;
using namespace parts;

namespace {

// Narrow enough to leave the stall's seven buttons their room at the right.
constexpr engine::Vector2 kBarSize{1150.0f, 104.0f};
constexpr engine::Color kTextShadow{0.0f, 0.0f, 0.0f, 0.6f};

// Centred in the bar's height: an icon of size 56 gets y (104 - 56) / 2 = 24.
engine::Image* Icon(const std::string& name, GameObject* parent, const std::string& art, float x,
                    float size) {
    engine::Image* icon = Picture(name, parent, art);
    AtTopLeft(icon->rectTransform(), x, (kBarSize.y - size) / 2, size, size);
    return icon;
}

// The box is as tall as the bar, so the default alignment centres the text vertically. Overflow
// lets a long value run on past `width` in one line instead of wrapping.
engine::Text* BarLabel(const std::string& name, GameObject* parent, int fontSize,
                       engine::Color color, float x, float width,
                       TextAnchor alignment = TextAnchor::MiddleLeft) {
    engine::Text* label =
        LabelAt(name, parent, "", fontSize, color, x, 0, width, kBarSize.y, alignment, true);
    label->horizontalOverflow = engine::Text::HorizontalWrapMode::Overflow;
    label->shadowDistance = {2.0f, -2.0f};
    label->shadowColor = kTextShadow;
    return label;
}

// The stamina bar: a dark track with the amber fill, the numbers beside it and the button.
void StaminaBar(GameObject* bar, game::PlayerTopUI* top) {
    Icon("staminaIcon", bar, "stall/icon_stamina", 236, 52);
    engine::RectTransform* track = engine::CreateUIRect("staminaTrack", bar);
    AtTopLeft(track, 292, 34, 120, 36);
    Backing(track->gameObject(), palette::kInk);
    top->staminaFill = Fill("staminaFill", track->gameObject(), palette::kWarmYellow);
    // Insets the fill by 4 on each side, so a 120 x 36 track shows a dark rim around an area of
    // 112 x 28.
    top->staminaFill->rectTransform()->SetOffsetMin({4.0f, 4.0f});
    top->staminaFill->rectTransform()->SetOffsetMax({-4.0f, -4.0f});
    // Sits between the track, which ends at 412, and the button, which starts at 516.
    top->staminaText = BarLabel("staminaText", bar, 32, palette::kCream, 418, 94);

    GameObject* more = engine::CreateUIObject("button", bar);
    AtTopLeft(more->GetComponent<engine::RectTransform>(), 516, 4, kTouchSize, kTouchSize);
    more->AddComponent<engine::Image>()->SetSprite("stall/button_round");
    top->button = more->AddComponent<engine::Button>();
    engine::Text* plus =
        Label("plus", more, "+", 52, palette::kCream, TextAnchor::MiddleCenter, true);
    plus->rectTransform()->StretchToParent();

    // Each spend rises from just under the numbers onto the bar and fades.
    top->spendLabelPrefab = [](GameObject* parent) {
        // Captures nothing, so it stays valid after this function returns; the parent comes with
        // each call.
        engine::Text* spent = BarLabel("staminaSpend", parent, 40, palette::kWarmYellow, 400, 120,
                                       TextAnchor::MiddleCenter);
        // Replaces the bar-high box that BarLabel has just set. The new one runs from y 84 to 144,
        // so it begins in the bar's last 20 units and reaches below it.
        AtTopLeft(spent->rectTransform(), 400, kBarSize.y - 20, 120, 60);
        return spent;
    };
}

// A tap on the stamina bar opens what costs stamina today and what it comes back to; a tap on
// the note closes it.
void StaminaHelp(GameObject* bar) {
    // Covers the icon, the track and the numbers, from 228 to 512, and stops 4 short of the round
    // button so that both can be pressed. It is made after them and therefore lies on top.
    GameObject* open = engine::CreateUIObject("staminaButton", bar);
    AtTopLeft(open->GetComponent<engine::RectTransform>(), 228, 4, 284, kTouchSize);
    // Fully transparent, but still needed: it gives the button an area that takes the pointer.
    Backing(open, engine::Color{0, 0, 0, 0})->raycastTarget = true;
    auto* button = open->AddComponent<engine::Button>();

    constexpr float kWidth = 640.0f;
    constexpr float kHeight = 340.0f;
    engine::RectTransform* rect = engine::CreateUIRect("staminaHelpPanel", bar);
    // Hangs 8 below the bar, in line with the tap area's left edge.
    AtTopLeft(rect, 228, kBarSize.y + 8, kWidth, kHeight);
    GameObject* panel = rect->gameObject();
    GameObject* card = Card("card", panel, kWidth, kHeight, "体力");
    auto* help = panel->AddComponent<game::StaminaHelpPanel>();
    help->helpText = LabelAt("helpText", card, "", 32, palette::kInk, 32, kHeaderHeight + 16,
                             kWidth - 64, kHeight - kHeaderHeight - 32, TextAnchor::UpperLeft);
    // The whole card is the button, so a tap anywhere on it closes the note.
    auto* close = card->AddComponent<engine::Button>();
    panel->SetActive(false);
    // Flips the current state, so a second tap on the bar closes the note too. Both listeners hold
    // the bare panel pointer, which is a child of the same bar as the buttons.
    button->onClick.AddListener([panel] { panel->SetActive(!panel->activeSelf()); });
    close->onClick.AddListener([panel] { panel->SetActive(false); });
}

// The good-review rate in a warm pill, shown at the stall only.
void ReviewRate(GameObject* bar, game::PlayerTopUI* top) {
    // The pill, the icon and the text are siblings under the bar, not nested, so hiding the rate
    // means hiding all three. The pill ends at 892 + 250 = 1142, just inside the bar's 1150.
    engine::RectTransform* pill = engine::CreateUIRect("BG", bar);
    AtTopLeft(pill, 892, 20, 250, 64);
    top->BG = Backing(pill->gameObject(), palette::kCreamDeep);
    top->Icon = Picture("Icon", bar, "stall/review_bubble");
    AtTopLeft(top->Icon->rectTransform(), 898, 36, 40, 32);
    top->satisfaction = LabelAt("satisfaction", bar, "", 32, palette::kInk, 940, 20, 198, 64,
                                TextAnchor::MiddleLeft, true);
    top->satisfaction->horizontalOverflow = engine::Text::HorizontalWrapMode::Overflow;
}

}  // namespace

// StaminaBar has to run before StaminaHelp, whose tap area must lie over the bar's parts.
GameObject* BuildPlayerTopUI(GameObject* parent) {
    engine::BuildScope scope;
    engine::RectTransform* rect = engine::CreateUIRect("PlayerTopUI", parent);
    AtTopLeft(rect, 0, 0, kBarSize.x, kBarSize.y);
    GameObject* bar = rect->gameObject();
    auto* top = bar->AddComponent<game::PlayerTopUI>();

    Icon("moneyIcon", bar, "stall/icon_money", 12, 56);
    top->moneyText = BarLabel("moneyText", bar, 40, palette::kWarmYellow, 74, 150);
    StaminaBar(bar, top);
    StaminaHelp(bar);
    top->yearMothDayWeekCnData =
        BarLabel("yearMothDayWeekCnData", bar, 32, palette::kCream, 622, 264);
    ReviewRate(bar, top);
    return bar;
}

GameObject* BuildTopBand(GameObject* screen) {
    engine::RectTransform* band = engine::CreateUIRect("topBand", screen);
    band->Place({0.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, kBarSize.y});
    // Place has set up a box of width 0 at the top left corner. Moving only the right anchor
    // across turns that 0 into the full width of the screen, so this must come after Place.
    band->anchorMax = {1.0f, 1.0f};
    Backing(band->gameObject(), palette::kCharcoal.WithAlpha(0.88f))->raycastTarget = true;
    return band->gameObject();
}

}  // namespace scenes
