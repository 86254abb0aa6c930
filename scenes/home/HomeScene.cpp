/*
 * Assembles the home scene from code: a base canvas with the room, the button rows and the first
 * day's guide, a canvas for panels above it, and a mask canvas on top. BuildHomeScene works from
 * top to bottom and its order matters: the room needs the day and night switches, the guide needs
 * the buttons that WireButtons stored, and two listeners look up their buttons by path. The
 * HomeBGPanel component is the shared hub. The builders fill its fields with buttons, panels and
 * builder functions, and the close buttons of the settlement and the phone call back into it.
 */
#include "scenes/home/HomeScene.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIObject.h"
#include "game/Common/BackKey.h"
#include "game/Home/History/HistoryPanel.h"
#include "game/Home/HomeBGPanel.h"
#include "game/Home/HomeGuide.h"
#include "game/Home/HomeGuideUI.h"
#include "game/Home/NewDayCard.h"
#include "game/Home/Phone/PhoneUI.h"
#include "game/Home/Settlement/SettlementPanel2.h"
#include "scenes/home/HomeTemplates.h"
#include "scenes/shared/AchievementPanelTemplate.h"
#include "scenes/shared/ExpandingCanvas.h"
#include "scenes/shared/PlayerTopTemplate.h"
#include "scenes/shared/SettingPanelTemplate.h"
#include "scenes/shared/ViewParts.h"

namespace scenes {

using engine::GameObject;
using engine::RectTransform;
using engine::TextAnchor;
using namespace parts;

namespace {

constexpr float kMargin = 16.0f;
// Row widths below are sums that include this gap, so adding a button to a row means adding its
// width and one more gap there.
constexpr float kSpacing = 12.0f;
// Under a round button, its name at a size a phone can read.
constexpr float kCaptionHeight = 50.0f;
// Three of these and two gaps make the lower row 3 * 270 + 2 * 12 = 834 units wide. GuideMark
// reads the size back from the button, so the guide's rings follow a change here.
constexpr engine::Vector2 kActionSize{270.0f, 110.0f};
constexpr float kHistoryButtonWidth = 144.0f;

// A row of buttons anchored at a corner of the screen, laid out from that corner.
GameObject* ButtonRow(const std::string& name, GameObject* screen, engine::Vector2 corner,
                      engine::Vector2 position, engine::Vector2 size, TextAnchor alignment) {
    RectTransform* row = engine::CreateUIRect(name, screen);
    // The position is an offset from the corner, so rows at the right or the top pass negative
    // values to move into the screen.
    row->Place(corner, position, size);
    // The layout group places the buttons in the order they are created, so callers set sizes but
    // no positions.
    auto* layout = row->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = kSpacing;
    layout->childAlignment = alignment;
    return row->gameObject();
}

// A round button with its icon and, under it, its name on a dark plate that keeps it legible
// over the light wall.
engine::Button* IconButton(GameObject* row, const std::string& name, const std::string& icon,
                           const std::string& caption) {
    GameObject* object = engine::CreateUIObject(name, row);
    object->GetComponent<RectTransform>()->sizeDelta = {kTouchSize, kTouchSize + kCaptionHeight};
    auto* button = object->AddComponent<engine::Button>();
    // Fully transparent, yet a raycast target over the whole rect, so a press on the caption
    // counts as a press on the button too.
    Backing(object, engine::Color{0, 0, 0, 0})->raycastTarget = true;
    // HistoryButton finds this child, captionPlate and caption by name to move them, so the names
    // must stay the same in both places.
    GameObject* plate = engine::CreateUIObject("plate", object);
    AtTopLeft(plate->GetComponent<RectTransform>(), 0, 0, kTouchSize, kTouchSize);
    plate->AddComponent<engine::Image>()->SetSprite("stall/button_round");
    AtCentre(Picture("icon", plate, icon)->rectTransform(), 62, 62);
    RectTransform* captionPlate = engine::CreateUIRect("captionPlate", object);
    // Overhangs the round plate by 4 units on each side, so neighbours in a row keep 12 - 2 * 4 =
    // 4 units between their caption plates. It starts 2 units lower and is 2 shorter, so it ends
    // at the button's bottom edge.
    AtTopLeft(captionPlate, -4, kTouchSize + 2, kTouchSize + 8, kCaptionHeight - 2);
    Backing(captionPlate->gameObject(), engine::Color{0.17f, 0.17f, 0.19f, 0.85f});
    Label("caption", captionPlate->gameObject(), caption, 32, palette::kCream,
          TextAnchor::MiddleCenter, true)
        ->rectTransform()
        ->StretchToParent();
    return button;
}

engine::Button* ActionButton(GameObject* row, const std::string& name, const std::string& text) {
    engine::Button* button = WideButton(name, row, text);
    button->gameObject()->GetComponent<RectTransform>()->sizeDelta = kActionSize;
    return button;
}

// A layer of its own above the home: panels, and the fade's mask over everything.
GameObject* Layer(const std::string& name, GameObject* scene, int order) {
    // The caller gets the stretched child and not the canvas itself, so what it adds sits under a
    // rect that follows the screen's size.
    GameObject* canvas = CreateExpandingCanvas(name, scene, order);
    RectTransform* rect = engine::CreateUIRect(name + "Root", canvas);
    rect->StretchToParent();
    return rect->gameObject();
}

// The history's button: its four-character caption needs a wider plate than the others.
void HistoryButton(GameObject* row) {
    constexpr float kWidth = kHistoryButtonWidth;
    engine::Button* button = IconButton(row, "historyButton", "home/icon_history", "经营记录");
    GameObject* object = button->gameObject();
    object->GetComponent<RectTransform>()->sizeDelta.x = kWidth;
    // IconButton put the plate at x 0 of a button kTouchSize wide; half of the extra width centres
    // it again.
    AtTopLeft(object->FindChild("plate")->GetComponent<RectTransform>(), (kWidth - kTouchSize) / 2,
              0, kTouchSize, kTouchSize);
    GameObject* caption = object->FindChild("captionPlate");
    AtTopLeft(caption->GetComponent<RectTransform>(), 0, kTouchSize + 2, kWidth,
              kCaptionHeight - 2);
    // Four characters at size 32 take about 128 of the plate's 144 units, so the line may run past
    // its box rather than break in two.
    caption->FindChild("caption")->GetComponent<engine::Text>()->horizontalOverflow =
        engine::Text::HorizontalWrapMode::Overflow;
}

void WireButtons(GameObject* screen, game::HomeBGPanel* home) {
    // Room for six buttons: five of kTouchSize, the wider history one, and the five gaps between
    // them, 60 units together.
    GameObject* top = ButtonRow(
        "homeButtons", screen, {1.0f, 1.0f}, {-kMargin, -6.0f},
        {5 * kTouchSize + kHistoryButtonWidth + 5 * kSpacing, kTouchSize + kCaptionHeight},
        TextAnchor::UpperRight);
    HistoryButton(top);
    home->taskButton = IconButton(top, "taskButton", "home/icon_task", "任务");
    // Has no field in HomeBGPanel: BuildHomeScene finds it, like the history button, by its path
    // under homeButtons, so renaming the row or the button breaks that lookup.
    IconButton(top, "achievementButton", "home/icon_trophy", "成就");
    home->accompanimentButton = IconButton(top, "accompanimentButton", "home/icon_dish", "备菜");
    home->phone = IconButton(top, "phone", "home/icon_phone", "手机");
    home->settingButton = IconButton(top, "settingButton", "stall/icon_settings", "设置");

    GameObject* actions =
        ButtonRow("actionButtons", screen, {1.0f, 0.0f}, {-kMargin, kMargin},
                  {3 * kActionSize.x + 2 * kSpacing, kActionSize.y}, TextAnchor::LowerRight);
    home->gotoMarketButton = ActionButton(actions, "gotoMarketButton", "去市场");
    home->gotoWorkingButton = ActionButton(actions, "gotoWorkingButton", "去摆摊");
    home->restButton = ActionButton(actions, "restButton", "休息");
}

// A step's mark of the first day's guide on its button: a ring around it and, on a dark plate
// above or below it, its line, right-aligned with the button so it stays on the screen.
engine::RectTransform* GuideMark(engine::Button* button, const std::string& name, GameObject** mark,
                                 game::GuideStep step, bool lineAbove) {
    // Returns the ring and hands out the mark through the pointer. The mark is the parent of ring
    // and line, so switching that one object shows or hides both.
    GameObject* target = button->gameObject();
    // The button must already have its final size, since the ring and the line are measured from
    // it once.
    const engine::Vector2 size = target->GetComponent<RectTransform>()->sizeDelta;
    *mark = engine::CreateUIObject(name, target);
    (*mark)->GetComponent<RectTransform>()->StretchToParent();
    engine::Image* ring = Picture("guideRing", *mark, "home/guide_ring");
    // The ring is stretched to the button's proportions, 20 units beyond each edge: 310 by 150
    // around a 270 by 110 action button.
    ring->preserveAspect = false;
    AtCentre(ring->rectTransform(), size.x + 40.0f, size.y + 40.0f);
    constexpr float kLineWidth = 560.0f;
    constexpr float kLineHeight = 60.0f;
    RectTransform* plate = engine::CreateUIRect("guidePlate", *mark);
    // For a 270-unit button the plate starts at 270 - 560 = -290 and ends at the button's right
    // edge. Above, y is -60 - 28 = -88, so its bottom edge stays 28 units over the button, 8 clear
    // of the ring.
    AtTopLeft(plate, size.x - kLineWidth, lineAbove ? -kLineHeight - 28.0f : size.y + 28.0f,
              kLineWidth, kLineHeight);
    Backing(plate->gameObject(), palette::kCharcoal.WithAlpha(0.92f));
    Label("guideText", plate->gameObject(), game::home_guide::LineOf(step), 32,
          palette::kWarmYellow, TextAnchor::MiddleCenter, true)
        ->rectTransform()
        ->StretchToParent();
    return ring->rectTransform();
}

void BuildGuide(GameObject* screen, game::HomeBGPanel* home) {
    GameObject* object = engine::CreateUIObject("HomeGuideUI", screen);
    auto* guide = object->AddComponent<game::HomeGuideUI>();
    // The two buttons in the bottom row take their line above and the one in the top row takes it
    // below, so that no line leaves the screen.
    guide->marketRing = GuideMark(home->gotoMarketButton, "marketGuide", &guide->marketMark,
                                  game::GuideStep::Market, true);
    guide->prepareRing = GuideMark(home->accompanimentButton, "prepareGuide", &guide->prepareMark,
                                   game::GuideStep::Prepare, false);
    guide->stallRing = GuideMark(home->gotoWorkingButton, "stallGuide", &guide->stallMark,
                                 game::GuideStep::Stall, true);
}

// The card that announces a new day: a small card of the panels' look in the middle of the
// screen; the rest of the home stays usable under it, and a tap on the card dismisses it.
game::NewDayCard* BuildNewDayCard(GameObject* layer) {
    engine::BuildScope scope;
    constexpr float kWidth = 720.0f;
    GameObject* card = Card("newDayCard", layer, kWidth, 300, "新的一天");
    auto* view = card->AddComponent<game::NewDayCard>();
    view->dismissButton = card->AddComponent<engine::Button>();
    // The lines are stacked under the header: the day from 8 to 132, the date from 140 to 212, the
    // week from 212 to 292.
    view->dayText = LabelAt("dayText", card, "", 64, palette::kInk, 0, kHeaderHeight + 8, kWidth,
                            124, TextAnchor::MiddleCenter, true);
    view->dateText = LabelAt("dateText", card, "", 40, palette::kLanternInk, 0, kHeaderHeight + 140,
                             kWidth, 72, TextAnchor::MiddleCenter, true);
    view->weekText = LabelAt("weekText", card, "", 36, palette::kInk, 0, kHeaderHeight + 212,
                             kWidth, 80, TextAnchor::MiddleCenter, true);
    // Showing the card does not bring this line back; it has its own switch and must be activated
    // separately.
    view->weekText->gameObject()->SetActive(false);
    card->SetActive(false);
    return view;
}

GameObject* DayNightSwitches(GameObject* screen) {
    return ButtonRow("modeButtons", screen, {0.0f, 0.0f}, {kMargin, kMargin},
                     {2 * kTouchSize + kSpacing, kTouchSize + 36}, TextAnchor::LowerLeft);
}

}  // namespace

void BuildHomeScene() {
    GameObject* scene = GameObject::Create("Home");
    // With no panel open the back button leaves the home as it is.
    scene->AddComponent<game::BackKey>();
    GameObject* canvas = CreateExpandingCanvas("HomeCanvas", scene, 0);
    RectTransform* screenRect = engine::CreateUIRect("HomeBGPanel", canvas);
    screenRect->StretchToParent();
    GameObject* screen = screenRect->gameObject();

    // Comes before the room because BuildHomeRoom takes the two switches as arguments.
    GameObject* modes = DayNightSwitches(screen);
    engine::Button* day = IconButton(modes, "modeDayTime", "home/icon_sun", "白天");
    engine::Button* night = IconButton(modes, "modeNight", "home/icon_moon", "夜晚");
    GameObject* room = home::BuildHomeRoom(screen, day->gameObject(), night->gameObject());
    // The room was created after the switches and would be drawn over them; as first sibling it
    // goes behind them.
    room->SetAsFirstSibling();
    BuildTopBand(screen);

    auto* home = screen->AddComponent<game::HomeBGPanel>();
    // Fills the button fields that BuildGuide reads next, so these two calls cannot change places.
    WireButtons(screen, home);
    BuildGuide(screen, home);
    // The function is stored, not called, so no view exists until it is used. The accompaniment
    // and setting panels below are handed over the same way.
    home->playerTopUIPrefab = BuildPlayerTopUI;

    // Order 10 lies over the home's 0 and under the mask's 40. Within the layer later panels cover
    // earlier ones, so the new day card is made last.
    GameObject* panels = Layer("HomePanels", scene, 10);
    home->panelLayer = panels;
    home->settlementPanel =
        home::BuildSettlementPanel(panels)->GetComponent<game::SettlementPanel2>();
    // The path relies on the names card and closeButton inside the built panel.
    auto* keepDay = home->settlementPanel->gameObject()
                        ->FindPath("card/closeButton")
                        ->GetComponent<engine::Button>();
    // Captures a copy of the pointer, because the local variable is gone by the time of a click.
    keepDay->onClick.AddListener([home] { home->ToggleSettlement(); });
    // Pairs the panel with its own close button, so the back key can leave by the same way as a
    // tap.
    game::BackKeyClosable::Mark(home->settlementPanel->gameObject(), keepDay);
    home->taskPanel = home::BuildTaskPanel(panels);
    GameObject* phone = home::BuildPhone(panels);
    home->_phoneUI = phone->GetComponent<game::PhoneUI>();
    auto* putAway = phone->FindPath("phoneCloseButton")->GetComponent<engine::Button>();
    putAway->onClick.AddListener([home] { home->TogglePhoneUI(); });
    game::BackKeyClosable::Mark(phone, putAway);
    GameObject* achievements = BuildAchievementPanel(panels);
    // This panel and the history are opened without going through HomeBGPanel: one by activating
    // its object, the other by its own Show.
    screen->FindPath("homeButtons/achievementButton")
        ->GetComponent<engine::Button>()
        ->onClick.AddListener([achievements] { achievements->SetActive(true); });
    auto* history = home::BuildHistoryPanel(panels)->GetComponent<game::HistoryPanel>();
    screen->FindPath("homeButtons/historyButton")
        ->GetComponent<engine::Button>()
        ->onClick.AddListener([history] { history->Show(); });
    home->accompanimentPrefab = home::BuildAccompanimentPanel;
    home->settingPanelPrefab = BuildSettingPanel;
    home->newDayCard = BuildNewDayCard(panels);
    home->maskLayer = Layer("HomeMask", scene, 40);
}

}  // namespace scenes
