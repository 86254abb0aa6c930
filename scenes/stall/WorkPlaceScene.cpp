#include "scenes/stall/WorkPlaceScene.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIObject.h"
#include "game/BBQ/BBQGameUI.h"
#include "game/BBQ/CloseStallConfirmPanel.h"
#include "game/BBQ/Cusumer/Remark/ReviewBarrageUI.h"
#include "game/BBQ/Cusumer/StallCustomerArea.h"
#include "game/BBQ/NightSummaryPanel.h"
#include "game/BBQ/Order/OrderDetailPanel.h"
#include "game/BBQ/Order/OrderReadyButton.h"
#include "game/BBQ/Order/ServeAnswerUI.h"
#include "game/BBQ/Stall/StallInfoUI.h"
#include "game/Common/BackKey.h"
#include "game/Common/Player/PlayerTopUI.h"
#include "scenes/shared/ExpandingCanvas.h"
#include "scenes/shared/PlayerTopTemplate.h"
#include "scenes/shared/SettingPanelTemplate.h"
#include "scenes/shared/ViewParts.h"
#include "scenes/stall/StallCloseTemplates.h"
#include "scenes/stall/StallCounterTemplates.h"
#include "scenes/stall/StallGrillTemplates.h"
#include "scenes/stall/StallServeAnswerTemplate.h"
#include "scenes/stall/StallViewTemplates.h"

namespace scenes {

using engine::GameObject;
using engine::RectTransform;
using engine::TextAnchor;
using engine::Vector2;
using namespace parts;

namespace {

// The reference layout, 1920 x 1080 (wider screens spread the columns to the edges): the
// order column on the left, the coal, serve button and plate on the right, and between them
// the customers over the grill and the bottle row.
constexpr float kMargin = 16.0f;
constexpr float kColumnWidth = 480.0f;
constexpr float kColumnTop = 136.0f;
constexpr float kCentreWidth = 928.0f;
constexpr float kCustomersTop = 136.0f;
constexpr float kCustomerScale = 0.8f;
constexpr float kReviewLineTop = 506.0f;
constexpr float kGrillTop = 556.0f;
constexpr float kBottlesTop = 884.0f;
constexpr float kHintBarTop = 466.0f;
// A served customer stays this long to show how the serve went.
constexpr float kLeaveSeconds = 1.6f;
// The order views are made for 560 units; the column is narrower.
constexpr float kOrderViewScale = kColumnWidth / 560.0f;

RectTransform* Column(const std::string& name, GameObject* parent, Vector2 anchor, float x,
                      float width) {
    RectTransform* rect = engine::CreateUIRect(name, parent);
    rect->anchorMin = {anchor.x, 0.0f};
    rect->anchorMax = {anchor.x, 1.0f};
    rect->pivot = {anchor.x, 0.5f};
    rect->sizeDelta = {width, 0.0f};
    rect->anchoredPosition = {x, 0.0f};
    return rect;
}

// Puts a view's box with its top edge `top` below the column's top, centred across it.
void AtColumnTop(GameObject* view, float top, float scale = 1.0f) {
    auto* rect = view->GetComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = rect->pivot = {0.5f, 1.0f};
    rect->anchoredPosition = {0.0f, -top};
    rect->localScale = {scale, scale};
}

// A round lantern button with an icon and its name under it, 96 wide.
engine::Button* RoundButton(GameObject* row, const std::string& name, const std::string& icon,
                            const std::string& caption) {
    GameObject* object = engine::CreateUIObject(name, row);
    object->GetComponent<RectTransform>()->sizeDelta = {kTouchSize, kTouchSize};
    object->AddComponent<engine::Image>()->SetSprite("stall/button_round");
    auto* button = object->AddComponent<engine::Button>();
    engine::Image* picture = Picture("icon", object, icon);
    AtCentre(picture->rectTransform(), 60, 60);
    engine::Text* label =
        Label("caption", object, caption, 32, palette::kCream, TextAnchor::MiddleCenter, true);
    label->rectTransform()->Place({0.5f, 0.0f}, {0.0f, -44.0f}, {128.0f, 46.0f});
    label->shadowDistance = {2.0f, -2.0f};
    label->horizontalOverflow = engine::Text::HorizontalWrapMode::Overflow;
    return button;
}

// The round button of the evening's speed: its label says the speed, "×1".
engine::Button* SpeedButton(GameObject* row, engine::Text** speedText) {
    engine::Button* button = RoundButton(row, "speedButton", "", "速度");
    *speedText = Label("speedText", button->gameObject(), "", 40, palette::kCream,
                       TextAnchor::MiddleCenter, true);
    (*speedText)->rectTransform()->StretchToParent();
    (*speedText)->shadowDistance = {2.0f, -2.0f};
    return button;
}

struct StallButtons {
    engine::Button* speed;
    engine::Text* speedText;
    engine::Button* autoSeason;
    engine::Button* stock;
    engine::Button* cook;
    engine::Button* rules;
    engine::Button* setting;
    engine::Button* home;
};

StallButtons ButtonRow(GameObject* screen) {
    RectTransform* row = engine::CreateUIRect("stallButtons", screen);
    // Seven with the reviewers' automatic seasoner, clear of the top bar's good-review rate.
    constexpr int kButtons = 7;
    constexpr float kSpacing = 8.0f;
    row->Place({1.0f, 1.0f}, {-kMargin, 0.0f},
               {kButtons * kTouchSize + (kButtons - 1) * kSpacing, kTouchSize});
    auto* layout = row->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = kSpacing;
    layout->childAlignment = TextAnchor::UpperRight;
    GameObject* r = row->gameObject();
    engine::Text* speedText = nullptr;
    engine::Button* speed = SpeedButton(r, &speedText);
    return {speed,
            speedText,
            RoundButton(r, "autoSeason", "stall/icon_auto_season", "自动调料"),
            RoundButton(r, "stockButton", "stall/icon_stock", "库存"),
            RoundButton(r, "cookButton", "stall/icon_book", "菜谱"),
            RoundButton(r, "baseRule", "stall/icon_rules", "规则"),
            RoundButton(r, "settingButton", "stall/icon_settings", "设置"),
            RoundButton(r, "goHomeButton", "stall/icon_home", "回家")};
}

// Returns the detail panel, which the serve button and the plate work on.
game::OrderDetailPanel* OrderColumn(GameObject* screen) {
    GameObject* column =
        Column("orderColumn", screen, {0.0f, 0.5f}, kMargin, kColumnWidth)->gameObject();
    GameObject* detail = BuildOrderDetailPanel(column);
    auto* detailPanel = detail->GetComponent<game::OrderDetailPanel>();
    GameObject* queue = BuildOrderQueue(column, detailPanel);
    AtColumnTop(queue, kColumnTop, kOrderViewScale);
    AtColumnTop(detail, kColumnTop + 640 * kOrderViewScale + 12, kOrderViewScale);
    return detailPanel;
}

// Returns the customer area.
game::StallCustomerArea* Centre(GameObject* screen, game::BBQGameUI* stall) {
    GameObject* centre =
        Column("stallCentre", screen, {0.5f, 0.5f}, 0.0f, kCentreWidth)->gameObject();
    RectTransform* customers = engine::CreateUIRect("ConsumerArea", centre);
    customers->sizeDelta = {kCentreWidth / kCustomerScale, 520.0f};
    AtColumnTop(customers->gameObject(), kCustomersTop, kCustomerScale);
    auto* row = customers->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing = 24;
    row->childAlignment = TextAnchor::LowerCenter;
    auto* area = customers->gameObject()->AddComponent<game::StallCustomerArea>();
    area->consumerTemplate = BuildConsumerView;
    area->leaveSeconds = kLeaveSeconds;

    GameObject* grill = BuildGrill(centre);
    AtColumnTop(grill, kGrillTop);
    GameObject* bottles =
        BuildSeasonBottleRow(centre, kCentreWidth, [stall] { stall->RefreshTopBar(); });
    AtColumnTop(bottles, kBottlesTop);
    return area;
}

GameObject* CounterColumn(GameObject* screen, game::BBQGameUI* stall) {
    GameObject* column =
        Column("counterColumn", screen, {1.0f, 0.5f}, -kMargin, kColumnWidth)->gameObject();
    GameObject* coal = BuildCoalPanel(column, [stall] { stall->RefreshTopBar(); });
    // Below the captions of the stall's buttons.
    AtColumnTop(coal, kColumnTop + 8);
    return column;
}

struct OverlayViews {
    game::ReviewBarrageUI* review;
    game::ServeAnswerUI* serveAnswer;
};

// The views over the stall: the arm, the review and the answer to a serve run across the
// columns.
OverlayViews Overlay(GameObject* scene, game::StallCustomerArea* customers,
                     game::BBQGameUI* stall) {
    GameObject* canvas = CreateExpandingCanvas("WorkPlaceOverlay", scene, 5);
    RectTransform* arms = engine::CreateUIRect("armSpace", canvas);
    arms->Place({0.5f, 1.0f}, {0.0f, -kCustomersTop}, {kCentreWidth + 2 * kColumnWidth, 744.0f});
    // From the upper right, over the coal panel, to the middle of the coal bed.
    BuildSeasonActionArea(arms->gameObject(), {560.0f, 300.0f}, {130.0f, -100.0f});
    // Over the customers' feet, in the middle column only.
    RectTransform* line = engine::CreateUIRect("reviewLine", canvas);
    line->Place({0.5f, 1.0f}, {0.0f, -kReviewLineTop}, {kCentreWidth, 58.0f});
    // Over the first evening's hints too: the answer is short and must be read whole.
    GameObject* answers = CreateExpandingCanvas("WorkPlaceServeAnswer", scene, 7);
    GameObject* answer =
        BuildServeAnswer(answers, customers, [stall] { return stall->_playerTopUI; });
    return {
        BuildReviewBarrage(line->gameObject(), kCentreWidth)->GetComponent<game::ReviewBarrageUI>(),
        answer->GetComponent<game::ServeAnswerUI>()};
}

// The stock of dishes and of seasonings side by side, over a dimmed stall.
GameObject* StockOverlay(GameObject* panels, engine::Button* openButton) {
    RectTransform* rect = engine::CreateUIRect("StockOverlay", panels);
    rect->StretchToParent();
    GameObject* overlay = rect->gameObject();
    Fill("backdrop", overlay, palette::kBackdrop)->raycastTarget = true;
    GameObject* dishes = BuildStockPanel(overlay);
    dishes->GetComponent<RectTransform>()->anchoredPosition = {-276.0f, 40.0f};
    GameObject* seasons = BuildSeasonTimePanel(overlay);
    seasons->GetComponent<RectTransform>()->anchoredPosition = {276.0f, 40.0f};
    engine::Button* close = WideButton("stockCloseButton", overlay, "关闭");
    close->gameObject()->GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {0.0f, -380.0f},
                                                              {280.0f, kTouchSize});
    close->onClick.AddListener([overlay] { overlay->SetActive(false); });
    game::BackKeyClosable::Mark(overlay, close);
    openButton->onClick.AddListener([overlay] { overlay->SetActive(true); });
    overlay->SetActive(false);
    return overlay;
}

// The rules pager, under the other panels (opened from the pager, they come above it). Its dim
// backdrop leaves the top bar and the stall's buttons alone, so the rules button closes it again
// from any page. Shown by the stall on the first evening only; its first showing holds customers
// back.
GameObject* RulesPager(GameObject* panels) {
    GameObject* pager = BuildTutorialPager(panels);
    pager->FindChild("backdrop")->GetComponent<RectTransform>()->SetOffsetMax({0.0f, -kColumnTop});
    pager->SetActive(false);
    return pager;
}

// Made on the first opening; its own layer keeps it above the hints and the other panels.
GameObject* SettingPanelOnTop(GameObject* parent) {
    GameObject* panel = BuildSettingPanel(parent);
    RaiseToExpandingLayer(panel, 20);
    return panel;
}

// The first evening's hints, over the stall and under the panels. Their bar sits across the
// customers' feet and the grill's back rim, so it hides neither the speech bubbles nor the top
// bar nor the skewers.
void TutorialHints(GameObject* scene) {
    GameObject* hints = BuildTutorialHints(CreateExpandingCanvas("WorkPlaceHints", scene, 6));
    hints->FindChild("hintRoot")->GetComponent<RectTransform>()->anchoredPosition.y = -kHintBarTop;
}

}  // namespace

void BuildWorkPlaceScene() {
    // One root for every layer, so the hints find the stall's elements and the pager by name.
    GameObject* scene = GameObject::Create("WorkPlace");
    // With no panel open the back button leaves the evening as it is.
    scene->AddComponent<game::BackKey>();
    GameObject* canvas = CreateExpandingCanvas("WorkPlaceCanvas", scene, 0);
    engine::Image* background = Fill("background", canvas, engine::Color::white());
    background->SetSprite("stall/background");

    RectTransform* screenRect = engine::CreateUIRect("BBQGameUI", canvas);
    screenRect->StretchToParent();
    GameObject* screen = screenRect->gameObject();
    auto* stall = screen->AddComponent<game::BBQGameUI>();

    BuildTopBand(screen);
    game::OrderDetailPanel* orderDetail = OrderColumn(screen);
    game::StallCustomerArea* customers = Centre(screen, stall);
    GameObject* counter = CounterColumn(screen, stall);
    const OverlayViews overlay = Overlay(scene, customers, stall);
    GameObject* serve = BuildServeButton(counter, orderDetail, overlay.review);
    serve->GetComponent<game::OrderReadyButton>()->serveAnswer = overlay.serveAnswer;
    AtColumnTop(serve, 476);
    AtColumnTop(BuildPlate(counter, orderDetail), 784);
    const StallButtons buttons = ButtonRow(screen);

    TutorialHints(scene);
    GameObject* panels = CreateExpandingCanvas("WorkPlacePanels", scene, 10);
    GameObject* pager = RulesPager(panels);
    StockOverlay(panels, buttons.stock);
    auto* coalStock = BuildStallInfo(panels)->GetComponent<game::StallInfoUI>();
    counter->FindPath("CoalPanelUI/coalStockButton")
        ->GetComponent<engine::Button>()
        ->onClick.AddListener([coalStock] { coalStock->OpenPanel(); });
    GameObject* cookBook = BuildCookBookPanel(panels);
    GameObject* closing = CreateExpandingCanvas("WorkPlaceClosing", scene, 15);
    stall->closeStallConfirmPanel =
        BuildCloseStallConfirmPanel(closing)->GetComponent<game::CloseStallConfirmPanel>();
    stall->nightSummaryPanel =
        BuildNightSummaryPanel(closing)->GetComponent<game::NightSummaryPanel>();

    stall->settingButton = buttons.setting;
    stall->goHomeButton = buttons.home;
    stall->speedButton = buttons.speed;
    stall->speedText = buttons.speedText;
    stall->cookButton = buttons.cook;
    stall->baseRule = buttons.rules;
    stall->autoSeason = buttons.autoSeason;
    stall->cookGamePanel = cookBook;
    stall->settingPanelPrefab = SettingPanelOnTop;
    stall->playerTopUIPrefab = BuildPlayerTopUI;
    stall->tutorialPagerGameO = pager;
    stall->BGM = Sound("BGM", screen, "music_street_market");
    stall->SpicalBGM = Sound("SpicalBGM", screen, "music_holiday");
}

}  // namespace scenes
