// The coal panel and the seasoning bottles of the stall.
#include "scenes/stall/StallCounterTemplates.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/data/AssetRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIObject.h"
#include "game/BBQ/Fire/CoalPanelUI.h"
#include "game/BBQ/Season/GridAutoCellSize.h"
#include "game/BBQ/Season/SeasonBottleCaption.h"
#include "game/BBQ/Season/SeasonBottleCue.h"
#include "game/BBQ/Season/SeasonBottleUI.h"
#include "game/BBQ/Season/SeasonRootUI.h"
#include "scenes/shared/ViewParts.h"

namespace scenes {

using engine::GameObject;
using engine::TextAnchor;
using namespace parts;

namespace {

constexpr float kPanelWidth = 480.0f, kPanelHeight = 320.0f;
// The bar is centred, so (480 - 432) / 2 = 24 gives it the same side margin as the labels and
// buttons. It ends at 168 + 44 = 212, just above the buttons at 214; a taller bar has to move
// them.
constexpr float kBarWidth = 432.0f, kBarHeight = 44.0f;
constexpr float kBarTop = 168.0f;

// The source is only set to loop here, not started; the panel component receives all three and the
// recipes differ by strength of the fire sound.
engine::AudioSource* Crackle(GameObject* panel, const char* name, const char* recipe) {
    engine::AudioSource* source = Sound(name, panel, recipe);
    source->SetLoop(true);
    return source;
}

// The bar's frame, the fire colour cut by the fill, and the marker riding on the bar's
// middle line (CoalPanelUI moves it from the left end to the right end).
void CoalBar(GameObject* card, game::CoalPanelUI* panel) {
    engine::RectTransform* bar = engine::CreateUIRect("fireBar", card);
    AtTopLeft(bar, (kPanelWidth - kBarWidth) / 2, kBarTop, kBarWidth, kBarHeight);
    engine::Image* frame = Picture("coalBarFrame", bar->gameObject(), "stall/coal_bar_frame");
    // Picture keeps the aspect by default; frame and fill both turn that off so that they stretch
    // to exactly the same 432 x 44 box and stay aligned.
    frame->preserveAspect = false;
    frame->rectTransform()->StretchToParent();
    panel->coalFillImage = Picture("coalFillImage", bar->gameObject(), "stall/coal_bar_fill");
    panel->coalFillImage->preserveAspect = false;
    panel->coalFillImage->rectTransform()->StretchToParent();
    panel->fireBar = bar;
    engine::Image* marker = Picture("fireIcon", bar->gameObject(), "stall/fire_marker");
    engine::RectTransform* icon = marker->rectTransform();
    // The pivot is the point that sits on the bar's line: 0.1 of the 60-unit height puts it 6
    // units above the icon's lower edge, so most of the flame stands above the line. Changing the
    // picture or its size means checking this value again.
    icon->pivot = {0.5f, 0.1f};  // the pointer's tip
    icon->sizeDelta = {48.0f, 60.0f};
    icon->anchoredPosition = {0.0f, 0.0f};
    panel->fireIcon = icon;
}

}  // namespace

// Builds the card first, then fills in the references of its CoalPanelUI component. The fire and
// coal texts start empty. Positions count from the card's top-left corner, header band included,
// so content has to start below 68; the buttons end at 214 + 96 = 310 of the 320 units.
GameObject* BuildCoalPanel(GameObject* parent, std::function<void()> refreshTopBar) {
    engine::BuildScope scope;
    GameObject* card = Card("CoalPanelUI", parent, kPanelWidth, kPanelHeight, "炭火");
    auto* panel = card->AddComponent<game::CoalPanelUI>();
    panel->fireText = LabelAt("fireText", card, "", 40, palette::kLanternInk, 24, 76, 160, 56,
                              TextAnchor::MiddleLeft, true);
    LabelAt("coalLabel", card, "炉内", 32, palette::kInkSoft, 228, 76, 72, 56);
    panel->coalText = LabelAt("coalText", card, "", 36, palette::kInk, 300, 76, 156, 56,
                              TextAnchor::MiddleLeft, true);
    CoalBar(card, panel);

    engine::Button* add = WideButton("AddCoalButton", card, "添加碳");
    AtTopLeft(add->gameObject()->GetComponent<engine::RectTransform>(), 24, 214, 256, kTouchSize);
    panel->addCoalButton = add;
    engine::Button* stock = WideButton("coalStockButton", card, "炭库存");
    // 24 + 256 + 12 = 292, a gap of 12 after the add button, and 292 + 164 = 456 keeps the right
    // margin at 24.
    AtTopLeft(stock->gameObject()->GetComponent<engine::RectTransform>(), 292, 214, 164,
              kTouchSize);
    // Relies on WideButton naming its text child "label"; the result is used without a check, so
    // renaming that child breaks this line.
    stock->gameObject()->FindChild("label")->GetComponent<engine::Text>()->fontSize = 32;

    panel->coal_1 = Crackle(card, "coal_1", "coal_crackle_low");
    panel->coal_2 = Crackle(card, "coal_2", "coal_crackle_medium");
    panel->coal_3 = Crackle(card, "coal_3", "coal_crackle_high");
    // The callback is moved into the component, so refreshTopBar must not be used after this.
    panel->playerTopUI = std::move(refreshTopBar);
    return card;
}

namespace {

// Used both for the caption's height and for the space kept free under the bottle picture, so the
// two do not overlap.
constexpr float kCaptionHeight = 44.0f;

// A chip with a word, for the bottle's cues.
engine::Text* Chip(GameObject* bottle, const std::string& name, engine::Color color,
                   engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
                   int fontSize) {
    // The chip is an object with the colour on itself and the text as its child. The text is what
    // gets returned, and callers reach the chip through its parent, so nothing may be inserted
    // between the two.
    engine::RectTransform* chip = engine::CreateUIRect(name, bottle);
    chip->Place(anchor, position, size);
    Backing(chip->gameObject(), color)->preserveAspect = false;
    engine::Text* label = Label("text", chip->gameObject(), "", fontSize, palette::kCream,
                                TextAnchor::MiddleCenter, true);
    label->rectTransform()->StretchToParent();
    // A word wider than the chip runs past its edges instead of breaking into a second line.
    label->horizontalOverflow = engine::Text::HorizontalWrapMode::Overflow;
    chip->gameObject()->SetActive(false);
    return label;
}

// A deep green that keeps the cream words readable.
constexpr engine::Color kWishMet = engine::Color::FromBytes(0x22, 0x69, 0x38);

// The order's wish at the bottle's top and the empty stock over its middle.
void BottleCues(GameObject* bottle, game::SeasonBottleUI* ui) {
    auto* cue = bottle->AddComponent<game::SeasonBottleCue>();
    cue->bottle = ui;
    cue->wishText = Chip(bottle, "wishBadge", palette::kLanternInk, {1.0f, 1.0f}, {0.0f, 0.0f},
                         {100.0f, 48.0f}, 32);
    cue->wishBadge = cue->wishText->gameObject()->parent();
    // Backing puts its image on the chip object itself, which is why the component is found here;
    // this is the image behind the word, kept for recolouring.
    cue->wishChip = cue->wishBadge->GetComponent<engine::Image>();
    cue->wantedColor = palette::kLanternInk;
    cue->unwantedColor = palette::kInkSoft;  // a dark chip would vanish on the night street
    cue->metColor = kWishMet;
    cue->textColor = palette::kCream;
    // The warning picture comes with its own text colour, dark ink in place of the cream used on
    // the coloured chips.
    cue->warningPicture = engine::AssetRegistry::Instance().Picture("stall/wish_warning");
    cue->warningTextColor = palette::kInk;
    engine::Text* empty = Chip(bottle, "emptyBadge", palette::kCharcoal, {0.5f, 0.5f},
                               {0.0f, 20.0f}, {80.0f, 44.0f}, 32);
    // Unlike the wish, this word is fixed, so the cue only needs the chip object and not its text.
    empty->text = "用完";
    cue->emptyBadge = empty->gameObject()->parent();
}

// Serves as the prefab function of the bottle row, so it has to build a complete bottle from the
// parent alone. The picture and caption references are set here, while the caption text stays
// empty.
GameObject* BuildSeasonBottle(GameObject* parent) {
    engine::BuildScope scope;
    GameObject* bottle = engine::CreateUIObject("SeasonBottleUI", parent);
    // An invisible box over the bottle and its name takes the press.
    bottle->AddComponent<engine::Image>()->color = engine::Color::clear();
    bottle->AddComponent<engine::Button>();
    auto* ui = bottle->AddComponent<game::SeasonBottleUI>();
    engine::RectTransform* picture = engine::CreateUIRect("bottleImage", bottle);
    picture->StretchToParent();
    // Lifts the lower edge by the caption's height and the left edge by 4 units; the top and right
    // edges stay on the parent's.
    picture->SetOffsetMin({4.0f, kCaptionHeight});
    ui->bottleImage = picture->gameObject()->AddComponent<engine::Image>();
    ui->bottleImage->preserveAspect = true;
    // Lets presses through to the invisible box on the bottle, where the Button sits.
    ui->bottleImage->raycastTarget = false;
    auto* caption = bottle->AddComponent<game::SeasonBottleCaption>();
    caption->bottle = ui;
    caption->caption =
        Label("caption", bottle, "", 32, palette::kCream, TextAnchor::MiddleCenter, true);
    caption->caption->rectTransform()->Place({0.5f, 0.0f}, {0.0f, 0.0f}, {120.0f, kCaptionHeight});
    caption->caption->shadowDistance = {2.0f, -2.0f};
    caption->caption->horizontalOverflow = engine::Text::HorizontalWrapMode::Overflow;
    BottleCues(bottle, ui);
    return bottle;
}

}  // namespace

// Sets up the row without creating a bottle: SeasonRootUI receives the container, the function
// that builds one bottle and the refresh callback. The row is as wide as asked and always 190
// high.
GameObject* BuildSeasonBottleRow(GameObject* parent, float width,
                                 std::function<void()> refreshTopBar) {
    engine::BuildScope scope;
    engine::RectTransform* rect = engine::CreateUIRect("SeasonRootUI", parent);
    rect->sizeDelta = {width, 190.0f};
    auto* row = rect->gameObject()->AddComponent<game::SeasonRootUI>();
    engine::RectTransform* bottles = engine::CreateUIRect("seasonRoot", rect->gameObject());
    bottles->StretchToParent();
    auto* grid = bottles->gameObject()->AddComponent<engine::GridLayoutGroup>();
    // Eight columns have seven gaps, so 7 * 8 = 56 units of the width go to spacing. One row is
    // expected, hence no vertical gap.
    grid->spacing = {8.0f, 0.0f};
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 8;
    grid->childAlignment = TextAnchor::LowerCenter;
    auto* cells = bottles->gameObject()->AddComponent<game::GridAutoCellSize>();
    cells->grid = grid;
    // Must equal the grid's constraintCount above; the sizer keeps its own column count, and a
    // mismatch would size cells for a different number of columns than the grid lays out.
    cells->column = 8;
    row->seasonRoot = bottles->gameObject();
    // Stores the function itself, not a built bottle.
    row->seasonBottlePrefab = BuildSeasonBottle;
    row->playerTopUI = std::move(refreshTopBar);
    return rect->gameObject();
}

}  // namespace scenes
