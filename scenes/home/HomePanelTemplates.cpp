// The accounts, the dish preparation and the task panels of the home.
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIObject.h"
#include "game/Common/BackKey.h"
#include "game/Home/DisPanel/DishItemUI.h"
#include "game/Home/DisPanel/DishPanelUI.h"
#include "game/Home/Settlement/SettlementPanel2.h"
#include "game/Home/Task/TaskItem.h"
#include "game/Home/Task/TaskPanel.h"
#include "scenes/home/HomeTemplates.h"
#include "scenes/shared/ViewParts.h"

namespace scenes::home {

using engine::GameObject;
using engine::TextAnchor;
using namespace parts;

namespace {

// Columns in BuildDishItem are fixed numbers that must stay inside this width: the last one ends
// at 1030 + 120 = 1150.
constexpr float kDishRowWidth = 1160.0f;
constexpr float kDishRowHeight = 150.0f;
// The columns of BuildTaskItem end at 846 + 160 = 1006, which leaves 14 on the right, the same as
// left of the icon.
constexpr float kTaskRowWidth = 1020.0f;
constexpr float kTaskRowHeight = 124.0f;
// The accounts' card and the height of one of its rows.
constexpr float kAccountsWidth = 960.0f;
constexpr float kAccountsHeight = 960.0f;
constexpr float kAccountsRow = 60.0f;

// The position is the top left corner inside the parent. The height is fixed at kTouchSize, so
// rows of buttons line up.
engine::Button* ButtonAt(GameObject* parent, const std::string& name, const std::string& text,
                         float x, float y, float width) {
    engine::Button* button = WideButton(name, parent, text);
    AtTopLeft(button->gameObject()->GetComponent<engine::RectTransform>(), x, y, width, kTouchSize);
    return button;
}

// A round minus or plus button of the dish rows.
engine::Button* StepButton(GameObject* row, const std::string& name, const std::string& sign,
                           float x) {
    GameObject* object = engine::CreateUIObject(name, row);
    // A square of kTouchSize, centred in the row's height; x is its left edge.
    AtTopLeft(object->GetComponent<engine::RectTransform>(), x, (kDishRowHeight - kTouchSize) / 2,
              kTouchSize, kTouchSize);
    object->AddComponent<engine::Image>()->SetSprite("stall/button_round");
    auto* button = object->AddComponent<engine::Button>();
    Label("label", object, sign, 48, palette::kCream, TextAnchor::MiddleCenter, true)
        ->rectTransform()
        ->StretchToParent();
    return button;
}

// A vertical list area of a card below its header.
GameObject* ListArea(GameObject* card, float x, float y, float width, float height, float spacing) {
    // A plain box that neither scrolls nor clips here, so callers size it for the number of rows
    // they mean to show.
    engine::RectTransform* rect = engine::CreateUIRect("content", card);
    AtTopLeft(rect, x, y, width, height);
    auto* layout = rect->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    layout->spacing = spacing;
    layout->childAlignment = TextAnchor::UpperCenter;
    return rect->gameObject();
}

// Serves as DishPanelUI's itemPrefab: a function that makes a fresh row under the given parent, in
// place of a stored object to copy. The changing texts start empty and are reached through the
// item's fields.
GameObject* BuildDishItem(GameObject* parent) {
    engine::BuildScope scope;
    engine::RectTransform* rect = engine::CreateUIRect("DishItemUI", parent);
    // Just the size is set; the list's layout group decides the position.
    rect->sizeDelta = {kDishRowWidth, kDishRowHeight};
    GameObject* row = rect->gameObject();
    Backing(row, palette::kCreamDeep);
    auto* item = row->AddComponent<game::DishItemUI>();
    // Two-line columns are split around this height. With 150 it is 75: the name covers 23 to 79
    // and the kind 79 to 127.
    const float middle = kDishRowHeight / 2;
    item->icon = Picture("icon", row, "");
    AtTopLeft(item->icon->rectTransform(), 16, 15, 120, 120);
    item->nameText = LabelAt("nameText", row, "", 34, palette::kInk, 150, middle - 52, 200, 56,
                             TextAnchor::MiddleLeft, true);
    item->kindText = LabelAt("kindText", row, "", 32, palette::kInkSoft, 150, middle + 4, 200, 48);
    item->countText = LabelAt("countText", row, "", 32, palette::kInk, 350, 0, 150, kDishRowHeight);
    // A fixed caption, so no field keeps it; the value under it is the part that changes.
    LabelAt("expireCaption", row, "到期", 32, palette::kInkSoft, 500, middle - 50, 130, 48);
    item->expireText = LabelAt("expireText", row, "", 32, palette::kInk, 500, middle - 2, 130, 48);
    item->minusButton = StepButton(row, "minusButton", "−", 640);
    // The price fills the space up to the plus button: 740 + 180 = 920. Moving one of the three
    // means moving the others.
    item->priceText = LabelAt("priceText", row, "", 34, kDeepRed, 740, 0, 180, kDishRowHeight,
                              TextAnchor::MiddleCenter, true);
    item->plusButton = StepButton(row, "plusButton", "+", 920);
    LabelAt("profitCaption", row, "利润率", 32, palette::kInkSoft, 1030, middle - 50, 120, 48);
    item->profit = LabelAt("profit", row, "", 32, palette::kInk, 1030, middle - 2, 120, 48,
                           TextAnchor::MiddleLeft, true);
    return row;
}

// The row builder behind TaskPanel's itemPrefab. As with the dish rows, the list places the row,
// and the changing parts are handed over through fields.
GameObject* BuildTaskItem(GameObject* parent) {
    engine::BuildScope scope;
    engine::RectTransform* rect = engine::CreateUIRect("TaskItem", parent);
    rect->sizeDelta = {kTaskRowWidth, kTaskRowHeight};
    GameObject* row = rect->gameObject();
    Backing(row, palette::kCreamDeep);
    auto* item = row->AddComponent<game::TaskItem>();
    item->taskIcon = Picture("taskIcon", row, "");
    // The icon has 14 free on each side: 14 + 96 + 14 = 124, which is both the row's height and
    // the left edge of the name.
    AtTopLeft(item->taskIcon->rectTransform(), 14, 14, 96, 96);
    item->nameText = LabelAt("nameText", row, "", 32, palette::kInk, 124, 10, 520, 60,
                             TextAnchor::MiddleLeft, true);
    item->progressText = LabelAt("progressText", row, "", 32, palette::kInkSoft, 124, 66, 300, 48);
    item->rewardIcon = Picture("rewardIcon", row, "");
    AtTopLeft(item->rewardIcon->rectTransform(), 660, 32, 60, 60);
    // Ends at 728 + 110 = 838, 8 before the submit button, so a longer reward text has no spare
    // room.
    item->rewardText = LabelAt("rewardText", row, "", 32, kDeepRed, 728, 0, 110, kTaskRowHeight,
                               TextAnchor::MiddleLeft, true);
    item->submitButton =
        ButtonAt(row, "submitButton", "领取", 846, (kTaskRowHeight - kTouchSize) / 2, 160);
    return row;
}

}  // namespace

GameObject* BuildSettlementPanel(GameObject* parent) {
    engine::BuildScope scope;
    GameObject* card = nullptr;
    GameObject* panel =
        Modal("SettlementPanel2", parent, kAccountsWidth, kAccountsHeight, "今日账单", &card);
    auto* view = panel->AddComponent<game::SettlementPanel2>();
    // Adds one caption and its value, and returns the value's label for the view. Captions start
    // 60 from the left and values end at 300 + 600 = 900, 60 from the right. The optional height
    // applies to the value alone.
    const auto line = [&](const std::string& name, const std::string& caption, float y,
                          float height = kAccountsRow) {
        LabelAt(name + "Caption", card, caption, 32, palette::kInk, 60, y, 240, kAccountsRow);
        return LabelAt(name, card, "", 36, palette::kInk, 300, y, kAccountsWidth - 360, height,
                       TextAnchor::MiddleRight, true);
    };
    // The rows that add up, from the morning's money to the money now.
    view->startMoneyText = line("startMoneyText", "早上的钱", 84);
    view->purchaseCostText = line("purchaseCostText", "进货花费", 144);
    view->salesText = line("salesText", "营业收入", 204);
    // Gets nearly two rows, 2 * 60 - 12 = 108, so it may wrap and still end at 372, where the next
    // row starts. The smaller font set below helps it fit.
    view->otherText = line("otherText", "其他收支", 264, 2 * kAccountsRow - 12);
    view->otherText->fontSize = 32;
    view->moneyNowText = line("moneyNowText", "现在的钱", 372);
    // Separates the sum from the result: the row above ends at 372 + 60 = 432, the rule covers 444
    // to 448 and the profit starts at 456.
    Fill("rule", card, palette::kInkSoft)
        ->rectTransform()
        ->Place({0.5f, 1.0f}, {0, -444}, {kAccountsWidth - 120, 4});
    view->profitText = line("profitText", "今日盈亏", 456);
    view->profitText->color = kDeepRed;
    view->fixedCostText = line("fixedCostText", "固定开销", 516);
    // Two rows high, from 588 to 708, so a longer text can wrap without reaching the hint at 716.
    view->wasteText = LabelAt("wasteText", card, "", 32, palette::kLanternInk, 60, 588,
                              kAccountsWidth - 120, 2 * kAccountsRow, TextAnchor::MiddleLeft, true);
    LabelAt("hint", card, "休息后扣除固定开销，进入第二天", 32, palette::kInkSoft, 60, 716,
            kAccountsWidth - 120, kAccountsRow, TextAnchor::MiddleCenter);
    const float buttons = kAccountsHeight - 24 - kTouchSize;
    // The two buttons mirror each other about the card's middle at 480: this one covers 500 to 820
    // and the other 140 to 460, with 40 between them.
    view->endToday = ButtonAt(card, "endToday", "结束今天", kAccountsWidth / 2 + 20, buttons, 320);
    // Closing without resting is the rest button's toggle; the home wires this one to it.
    ButtonAt(card, "closeButton", "再等等", kAccountsWidth / 2 - 340, buttons, 320);
    // Unlike BuildTaskPanel, this builder does not deactivate the panel itself.
    return panel;
}

GameObject* BuildAccompanimentPanel(GameObject* parent) {
    engine::BuildScope scope;
    GameObject* card = nullptr;
    GameObject* panel = Modal("AccompanimentPanel", parent, 1240, 900, "备菜", &card);
    // The view sits on an inner object stretched over the card, not on the panel. Its children can
    // therefore use the card's coordinates.
    engine::RectTransform* dishRect = engine::CreateUIRect("DishPanelUI", card);
    dishRect->StretchToParent();
    GameObject* dishes = dishRect->gameObject();
    auto* view = dishes->AddComponent<game::DishPanelUI>();
    view->coalText = LabelAt("coalText", dishes, "", 32, palette::kCream, 900, 8, 300, 56,
                             TextAnchor::MiddleRight, true);
    LabelAt("hint", dishes, "把买来的食材做成配菜，调好售价后保存", 32, palette::kInkSoft, 40, 76,
            1160, 48);
    // The box covers 128 to 618. Three rows at a spacing of 8 need 3 * 150 + 2 * 8 = 466 of its
    // 490; a fourth would run past the end.
    view->content = ListArea(dishes, 40, 128, kDishRowWidth, 3 * kDishRowHeight + 2 * 20, 8);
    view->content->GetComponent<engine::RectTransform>()->sizeDelta.x = kDishRowWidth;
    view->itemPrefab = BuildDishItem;
    view->emptyText = LabelAt("emptyText", dishes, "", 32, palette::kInkSoft, 40, 300,
                              kDishRowWidth, 80, TextAnchor::MiddleCenter);
    // Repeats the card height of 900 passed to Modal above; change both together.
    const float bottom = 900 - 24 - kTouchSize;
    view->prevButton = ButtonAt(dishes, "prevButton", "上一页", 40, bottom, 220);
    // Fits between the paging buttons with 10 free on each side: they cover 40 to 260 and 420 to
    // 640, and this covers 270 to 410.
    view->pageText = LabelAt("pageText", dishes, "", 32, palette::kInk, 270, bottom, 140,
                             kTouchSize, TextAnchor::MiddleCenter, true);
    view->nextButton = ButtonAt(dishes, "nextButton", "下一页", 420, bottom, 220);
    view->saveButton = ButtonAt(dishes, "saveButton", "保存", 720, bottom, 220);
    view->closeButton = ButtonAt(dishes, "closeButton", "关闭", 960, bottom, 220);
    // Names the whole panel as what closing hides. The view's own object is just the card's
    // content, and hiding that alone would leave the empty card standing.
    view->hideOnClose = panel;
    game::BackKeyClosable::Mark(panel, view->closeButton);
    return panel;
}

GameObject* BuildTaskPanel(GameObject* parent) {
    engine::BuildScope scope;
    GameObject* card = nullptr;
    GameObject* panel = Modal("TaskPanel", parent, 1100, 800, "任务", &card);
    auto* view = panel->AddComponent<game::TaskPanel>();
    // Room for exactly four rows and the three gaps between them: 4 * 124 + 3 * 16 = 544, from 96
    // to 640.
    view->content = ListArea(card, 40, 96, kTaskRowWidth, 4 * kTaskRowHeight + 3 * 16, 16);
    view->itemPrefab = BuildTaskItem;
    // This view keeps the label's object and not the Text, as the message itself stays fixed.
    view->emptyText =
        LabelAt("emptyText", card, "任务都完成啦，去经营小摊吧", 32, palette::kInkSoft, 40, 300,
                kTaskRowWidth, 80, TextAnchor::MiddleCenter)
            ->gameObject();
    // Centred on the card: (1100 - 280) / 2 = 410. Both 1100 and 800 repeat the size given to
    // Modal.
    view->closeButton = ButtonAt(card, "closeButton", "关闭", 410, 800 - 24 - kTouchSize, 280);
    // Needs the close button to exist already, because the mark ties the panel to it.
    game::BackKeyClosable::Mark(panel, view->closeButton);
    // Hidden until something opens it, and done last, once every field is wired.
    panel->SetActive(false);
    return panel;
}

}  // namespace scenes::home
