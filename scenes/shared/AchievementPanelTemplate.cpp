/*
 * Builds the achievement card: a reached column and an open column, a count in the header and a
 * return button. The card is filled with empty containers and texts only; the AchievementPanel
 * component receives them along with BuildAchievementItem, the function that makes one entry.
 * Positions are worked out from the card and entry sizes at the top, so a change there moves the
 * columns with it.
 */
#include "scenes/shared/AchievementPanelTemplate.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIObject.h"
#include "game/Common/BackKey.h"
#include "game/StartGame/Achievement/AchievementItemUI.h"
#include "game/StartGame/Achievement/AchievementPanel.h"
#include "scenes/shared/ViewParts.h"

namespace scenes {

using engine::GameObject;
using engine::TextAnchor;
using namespace parts;

namespace {

// Two columns of six entries on each side: room for twelve reached and twelve open ones.
constexpr engine::Vector2 kEntrySize{410.0f, 100.0f};
constexpr engine::Vector2 kEntrySpacing{12.0f, 10.0f};
// Only sets the height of a column's box; the grid itself fixes the number of columns, not of
// rows.
constexpr int kRows = 6;
constexpr float kCardWidth = 1800.0f;
constexpr float kCardHeight = 980.0f;
constexpr float kSideMargin = 48.0f;
// Two entries and the gap between them: 2 * 410 + 12 = 832.
constexpr float kColumnWidth = 2 * kEntrySize.x + kEntrySpacing.x;
// Leaves room for the captions, which start at 84 and are 48 high, so they end at 132.
constexpr float kColumnTop = 140.0f;

GameObject* BuildAchievementItem(GameObject* parent) {
    engine::BuildScope scope;
    engine::RectTransform* rect = engine::CreateUIRect("AchievementItemUI", parent);
    rect->sizeDelta = kEntrySize;
    GameObject* entry = rect->gameObject();
    auto* view = entry->AddComponent<game::AchievementItemUI>();
    view->background = Fill("background", entry, engine::Color::white());
    // The cup and the title on the first line, the goal across the whole entry below them.
    view->cup = Picture("cup", entry, view->look.noComplateCup);
    AtTopLeft(view->cup->rectTransform(), 8, 4, 44, 44);
    // The first line is packed tightly: the cup ends at 52, the title runs from 60 to 346 and the
    // finish sign starts at 354. A wider title would run under the sign.
    view->titleText = LabelAt("titleText", entry, "", 32, palette::kInk, 60, 2, 286, 48,
                              TextAnchor::MiddleLeft, true);
    view->descText =
        LabelAt("descText", entry, "", 32, palette::kInk, 8, 50, 398, 48, TextAnchor::MiddleLeft);
    view->finishObj = Picture("finishObj", entry, view->look.finshSign);
    AtTopLeft(view->finishObj->rectTransform(), 354, 4, 44, 44);
    return entry;
}

// Returns the grid's object, not the caption, because that is where entries are to be added. Its
// box is 6 * 100 + 5 * 10 = 650 high and so ends at 790 on the card.
GameObject* Column(GameObject* card, const std::string& name, const std::string& caption, float x) {
    LabelAt(name + "Caption", card, caption, 32, palette::kInk, x, 84, kColumnWidth, 48,
            TextAnchor::MiddleLeft, true);
    engine::RectTransform* rect = engine::CreateUIRect(name, card);
    AtTopLeft(rect, x, kColumnTop, kColumnWidth,
              kRows * kEntrySize.y + (kRows - 1) * kEntrySpacing.y);
    auto* grid = rect->gameObject()->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = kEntrySize;
    grid->spacing = kEntrySpacing;
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 2;
    return rect->gameObject();
}

}  // namespace

GameObject* BuildAchievementPanel(GameObject* parent) {
    engine::BuildScope scope;
    GameObject* card = nullptr;
    // `card` is set by this call, and everything below is placed on it. The component goes on the
    // outer panel, the object that is shown and hidden.
    GameObject* panel = Modal("AchievementPanel", parent, kCardWidth, kCardHeight, "成就", &card);
    auto* view = panel->AddComponent<game::AchievementPanel>();
    view->countText = LabelAt("countText", card, "", 32, palette::kCream, kCardWidth - 330, 8, 300,
                              56, TextAnchor::MiddleRight, true);
    view->leftRoot = Column(card, "leftRoot", "已达成", kSideMargin);
    // Mirrors the left margin: 1800 - 48 - 832 = 920, which leaves 40 between the columns, as the
    // left one ends at 880.
    view->rightRoot = Column(card, "rightRoot", "未达成", kCardWidth - kSideMargin - kColumnWidth);
    // Occupies the place of the left column's first row, so it should only be visible while that
    // column has no entries. It is kept as an object so that it can be switched on and off.
    view->leftEmptyText =
        LabelAt("leftEmptyText", card, "还没有达成的成就，继续加油", 32, palette::kInkSoft,
                kSideMargin, kColumnTop, kColumnWidth, 100, TextAnchor::MiddleLeft)
            ->gameObject();
    view->itemPrefab = BuildAchievementItem;
    engine::Button* back = WideButton("returnBtn", card, "返回");
    // Centred across the card, (1800 - 280) / 2 = 760, with its lower edge 24 above the card's
    // bottom.
    AtTopLeft(back->gameObject()->GetComponent<engine::RectTransform>(), (kCardWidth - 280) / 2,
              kCardHeight - 24 - kTouchSize, 280, kTouchSize);
    view->returnBtn = back;
    game::BackKeyClosable::Mark(panel, back);
    panel->SetActive(false);
    return panel;
}

}  // namespace scenes
