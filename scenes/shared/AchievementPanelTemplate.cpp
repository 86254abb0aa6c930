#include "scenes/shared/AchievementPanelTemplate.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIObject.h"
#include "game/StartGame/Achievement/AchievementItemUI.h"
#include "game/StartGame/Achievement/AchievementPanel.h"
#include "scenes/shared/ViewParts.h"

namespace scenes {

using engine::GameObject;
using engine::TextAnchor;
using namespace parts;

namespace {

constexpr engine::Vector2 kEntrySize{340.0f, 110.0f};
constexpr float kCardWidth = 1540.0f;
constexpr float kCardHeight = 960.0f;
constexpr float kColumnWidth = 2 * 340.0f + 14.0f;

GameObject* BuildAchievementItem(GameObject* parent) {
    engine::BuildScope scope;
    engine::RectTransform* rect = engine::CreateUIRect("AchievementItemUI", parent);
    rect->sizeDelta = kEntrySize;
    GameObject* entry = rect->gameObject();
    auto* view = entry->AddComponent<game::AchievementItemUI>();
    view->background = Fill("background", entry, engine::Color::white());
    view->cup = Picture("cup", entry, "");
    AtTopLeft(view->cup->rectTransform(), 12, 15, 80, 80);
    view->titleText = LabelAt("titleText", entry, "", 28, palette::kInk, 100, 8, 180, 46,
                              TextAnchor::MiddleLeft, true);
    view->descText =
        LabelAt("descText", entry, "", 24, palette::kInk, 100, 52, 232, 54, TextAnchor::UpperLeft);
    view->finishObj = Picture("finishObj", entry, "");
    AtTopLeft(view->finishObj->rectTransform(), 282, 8, 48, 48);
    return entry;
}

GameObject* Column(GameObject* card, const std::string& name, const std::string& caption, float x) {
    LabelAt(name + "Caption", card, caption, 30, palette::kInk, x, 84, kColumnWidth, 48,
            TextAnchor::MiddleLeft, true);
    engine::RectTransform* rect = engine::CreateUIRect(name, card);
    AtTopLeft(rect, x, 140, kColumnWidth, 6 * kEntrySize.y + 5 * 12);
    auto* grid = rect->gameObject()->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = kEntrySize;
    grid->spacing = {14, 12};
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 2;
    return rect->gameObject();
}

}  // namespace

GameObject* BuildAchievementPanel(GameObject* parent) {
    engine::BuildScope scope;
    GameObject* card = nullptr;
    GameObject* panel = Modal("AchievementPanel", parent, kCardWidth, kCardHeight, "成就", &card);
    auto* view = panel->AddComponent<game::AchievementPanel>();
    view->countText = LabelAt("countText", card, "", 32, palette::kCream, kCardWidth - 330, 8, 300,
                              56, TextAnchor::MiddleRight, true);
    view->leftRoot = Column(card, "leftRoot", "已达成", 48);
    view->rightRoot = Column(card, "rightRoot", "未达成", kCardWidth - 48 - kColumnWidth);
    view->itemPrefab = BuildAchievementItem;
    engine::Button* back = WideButton("returnBtn", card, "返回");
    AtTopLeft(back->gameObject()->GetComponent<engine::RectTransform>(), (kCardWidth - 280) / 2,
              kCardHeight - 24 - kTouchSize, 280, kTouchSize);
    view->returnBtn = back;
    panel->SetActive(false);
    return panel;
}

}  // namespace scenes
