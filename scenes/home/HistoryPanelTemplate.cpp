// The history panel of the home: the ranges, the three views and the tapped day's figures.
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIObject.h"
#include "game/Common/BackKey.h"
#include "game/Home/History/HistoryChart.h"
#include "game/Home/History/HistoryPanel.h"
#include "scenes/home/HomeTemplates.h"
#include "scenes/shared/ViewParts.h"

namespace scenes::home {

using engine::GameObject;
using engine::TextAnchor;
using namespace parts;

namespace {

constexpr float kWidth = 1600.0f;
constexpr float kHeight = 960.0f;
constexpr float kSide = 40.0f;
constexpr float kSwitchWidth = 200.0f;
constexpr float kSwitchGap = 16.0f;
// The plot's box, inside the axes' labels, the legend above it and the dates below.
constexpr engine::Rect kPlot{200.0f, 252.0f, 1200.0f, 332.0f};

// Puts every switch on one line below the header, so callers choose just the left edge. The click
// is not wired here.
engine::Button* Switch(GameObject* card, const std::string& name, const std::string& text,
                       float x) {
    engine::Button* button = WideButton(name, card, text);
    AtTopLeft(button->gameObject()->GetComponent<engine::RectTransform>(), x, kHeaderHeight + 16,
              kSwitchWidth, kTouchSize);
    return button;
}

// The box is measured from the card's top left corner and covers the plot alone; for the line
// charts, labels go outside it.
game::HistoryChart* Chart(GameObject* card, const std::string& name, engine::Rect box) {
    engine::RectTransform* rect = engine::CreateUIRect(name, card);
    AtTopLeft(rect, box.x, box.y, box.width, box.height);
    return rect->gameObject()->AddComponent<game::HistoryChart>();
}

}  // namespace

GameObject* BuildHistoryPanel(GameObject* parent) {
    // Lives until the function returns, so it spans the wiring of all the view's fields and the
    // final SetActive(false).
    engine::BuildScope scope;
    GameObject* card = nullptr;
    // Modal also fills in card: the widgets go on the card, the HistoryPanel component on the
    // panel around it.
    GameObject* panel = Modal("HistoryPanel", parent, kWidth, kHeight, "经营记录", &card);
    auto* view = panel->AddComponent<game::HistoryPanel>();
    const float step = kSwitchWidth + kSwitchGap;
    view->range7Button = Switch(card, "range7Button", "近7天", kSide);
    view->range30Button = Switch(card, "range30Button", "近30天", kSide + step);
    view->rangeAllButton = Switch(card, "rangeAllButton", "全部", kSide + 2 * step);
    // Sets the second group against the right margin: 1600 - 40 - 600 - 32 = 928, so its last
    // switch runs from 1360 to 1560.
    const float views = kWidth - kSide - 3 * kSwitchWidth - 2 * kSwitchGap;
    view->moneyButton = Switch(card, "moneyButton", "收支", views);
    view->serviceButton = Switch(card, "serviceButton", "服务", views + step);
    view->dishButton = Switch(card, "dishButton", "菜品", views + 2 * step);
    // Both charts take the same box, so they are meant to be shown one at a time.
    view->moneyChart = Chart(card, "moneyChart", kPlot);
    view->serviceChart = Chart(card, "serviceChart", kPlot);
    // Needs no room for axes and takes the full width. It ends at 640, 8 above the day's figures.
    view->dishTable = Chart(card, "dishTable", {kSide, 200.0f, kWidth - 2 * kSide, 440.0f});
    view->emptyText =
        LabelAt("emptyText", card, "还没有经营记录：休息一晚，这一天就会记在这里", 36,
                palette::kInkSoft, kSide, 300, kWidth - 2 * kSide, 200, TextAnchor::MiddleCenter);
    const float bottom = kHeight - 24 - kTouchSize;
    // Fills the space from 648 down to 8 above the close button, so its height follows kHeight and
    // kTouchSize.
    view->dayDetail = LabelAt("dayDetail", card, "", 32, palette::kInk, kSide, 648,
                              kWidth - 2 * kSide, bottom - 648 - 8, TextAnchor::MiddleLeft);
    view->closeButton = WideButton("closeButton", card, "关闭");
    AtTopLeft(view->closeButton->gameObject()->GetComponent<engine::RectTransform>(),
              kWidth - kSide - 260, bottom, 260, kTouchSize);
    game::BackKeyClosable::Mark(panel, view->closeButton);
    // Starts hidden; whoever opens the history activates it.
    panel->SetActive(false);
    return panel;
}

}  // namespace scenes::home
