/*
 * Builds the main menu as a tree of objects and hands the pieces to one MainMenuUI component. A
 * canvas at order 0 carries the background, the sign, the button column and two corner buttons,
 * while a second one at order 10 carries the message cards and the achievement panel. The helpers
 * for the cards write straight into the component's fields, so the component has to be added
 * before they run. The one callback set here is the back key's, which asks about quitting through
 * the same component.
 */
#include "scenes/menu/MainMenuScene.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIObject.h"
#include "game/Common/BackKey.h"
#include "game/Root/Catalogues.h"
#include "game/StartGame/MainMenuUI.h"
#include "scenes/shared/AchievementPanelTemplate.h"
#include "scenes/shared/ExpandingCanvas.h"
#include "scenes/shared/ViewParts.h"

namespace scenes {

using engine::GameObject;
using engine::RectTransform;
using engine::TextAnchor;
using namespace parts;

namespace {

// The menu column at the left, from the top; the sign hangs over the middle.
constexpr float kColumnLeft = 150.0f;
// Measured upwards from the middle of the left edge, because MenuButton anchors there.
constexpr float kColumnTop = 170.0f;
// The distance from one row to the next: with buttons 112 high it leaves a gap of 20.
constexpr float kButtonStep = 132.0f;
constexpr float kMenuButtonWidth = 440.0f;
constexpr float kMenuButtonHeight = 112.0f;
constexpr float kCornerButtonWidth = 300.0f;

// The result is used unchecked, so the button's own object must carry the RectTransform.
RectTransform* Frame(engine::Button* button) {
    return button->gameObject()->GetComponent<RectTransform>();
}

// Rows count downwards from 0. Row 0 lies at y 170 and row 4 at 170 - 4 * 132 = -358, both
// relative to the middle of the screen's height.
engine::Button* MenuButton(GameObject* screen, const std::string& name, const std::string& label,
                           int row) {
    engine::Button* button = WideButton(name, screen, label);
    Frame(button)->Place({0.0f, 0.5f}, {kColumnLeft, kColumnTop - row * kButtonStep},
                         {kMenuButtonWidth, kMenuButtonHeight});
    return button;
}

// `fromRight` counts places leftwards from the bottom right corner. Place 0 lies at x -40 and
// place 1 at -40 - (300 + 24) = -364, so neighbours stay 24 apart.
engine::Button* CornerButton(GameObject* screen, const std::string& name, const std::string& label,
                             int fromRight) {
    engine::Button* button = WideButton(name, screen, label);
    Frame(button)->Place({1.0f, 0.0f}, {-40.0f - fromRight * (kCornerButtonWidth + 24.0f), 36.0f},
                         {kCornerButtonWidth, kTouchSize});
    return button;
}

// Hangs from its two cords at the top edge; it swings about that point.
RectTransform* Sign(GameObject* screen) {
    RectTransform* sign = engine::CreateUIRect("sign", screen);
    // The anchor is the middle of the top edge, moved 120 to the right to make room for the button
    // column.
    sign->Place({0.5f, 1.0f}, {120.0f, 0.0f}, {960.0f, 420.0f});
    sign->gameObject()->AddComponent<engine::Image>()->SetSprite("menu/sign");
    engine::Text* title = Label("titleText", sign->gameObject(), "夜市烧烤摊", 104,
                                palette::kWarmYellow, TextAnchor::MiddleCenter, true);
    // Both texts are children of the sign and are measured from its bottom edge, so they move and
    // swing with it.
    title->rectTransform()->Place({0.5f, 0.0f}, {0.0f, 150.0f}, {700.0f, 160.0f});
    title->shadowDistance = {4.0f, -4.0f};
    engine::Text* motto = Label("mottoText", sign->gameObject(), "白天进货 · 晚上出摊", 36,
                                palette::kCream, TextAnchor::MiddleCenter);
    motto->rectTransform()->Place({0.5f, 0.0f}, {0.0f, 86.0f}, {700.0f, 56.0f});
    return sign;
}

// A message card with its buttons along the bottom, over a dimmed menu.
GameObject* MessagePanel(GameObject* parent, const std::string& name, const std::string& title,
                         const std::string& message, float height, GameObject** card) {
    // Modal hands the card back through `card`; the message goes on it, and the callers put their
    // buttons there as well.
    GameObject* panel = Modal(name, parent, 960, height, title, card);
    // The text starts 30 below the header and its height gives up 200, so it ends 170 above the
    // card's bottom edge whatever `height` is. That strip belongs to the buttons.
    LabelAt("messageText", *card, message, 34, palette::kInk, 70, kHeaderHeight + 30, 820,
            height - kHeaderHeight - 200, TextAnchor::MiddleCenter);
    return panel;
}

// `x` is measured from the middle of the card's bottom edge. A pair at -190 and 190 with buttons
// 320 wide leaves 380 - 320 = 60 between them.
void PlaceInCard(engine::Button* button, float x) {
    Frame(button)->Place({0.5f, 0.0f}, {x, 44.0f}, {320.0f, kTouchSize});
}

// Guards the start of a new game when a save exists. The card is null until MessagePanel has
// filled it in, so the buttons can only be made afterwards.
void ConfirmPanel(GameObject* panels, game::MainMenuUI* menu) {
    GameObject* card = nullptr;
    menu->confirmPanel = MessagePanel(
        panels, "confirmPanel", "重新开始",
        "已经有一局存档了。\n重新开始会清空当前的钱、货和进度（成就保留）。", 480, &card);
    menu->confirmButton = WideButton("confirmButton", card, "重新开始");
    PlaceInCard(menu->confirmButton, -190.0f);
    menu->cancelButton = WideButton("cancelButton", card, "取消");
    PlaceInCard(menu->cancelButton, 190.0f);
    // The back key is tied to cancel, not to confirm, so leaving the card that way keeps the save.
    game::BackKeyClosable::Mark(menu->confirmPanel, menu->cancelButton);
}

// Its buttons have the same object names as those of the restart card. Tell them apart by the
// menu's fields, not by name.
void QuitConfirmPanel(GameObject* panels, game::MainMenuUI* menu) {
    GameObject* card = nullptr;
    menu->quitConfirmPanel = MessagePanel(panels, "quitConfirmPanel", "退出游戏？",
                                          "进度已自动保存，下次打开可以继续游戏。", 400, &card);
    menu->quitConfirmButton = WideButton("confirmButton", card, "退出");
    PlaceInCard(menu->quitConfirmButton, -190.0f);
    menu->quitCancelButton = WideButton("cancelButton", card, "取消");
    PlaceInCard(menu->quitCancelButton, 190.0f);
    game::BackKeyClosable::Mark(menu->quitConfirmPanel, menu->quitCancelButton);
}

// Has a single button, centred with x 0, which is the back key's way out as well.
void CreditsPanel(GameObject* panels, game::MainMenuUI* menu) {
    GameObject* card = nullptr;
    menu->maker = MessagePanel(panels, "maker", "制作人员",
                               "夜市烧烤摊 制作组\n\n策划 · 程序 · 美术 · 音效\n夜市烧烤摊开发团队"
                               "\n\n感谢每一位在夜市里烤串的摊主。",
                               620, &card);
    menu->closeButton = WideButton("closeButton", card, "关闭");
    PlaceInCard(menu->closeButton, 0.0f);
    game::BackKeyClosable::Mark(menu->maker, menu->closeButton);
}

}  // namespace

void BuildMainMenuScene() {
    GameObject* scene = GameObject::Create("StartGame");
    GameObject* canvas = CreateExpandingCanvas("StartGameCanvas", scene, 0);
    // Made first so that everything added to this canvas later is drawn over it.
    Fill("background", canvas, engine::Color::white())->SetSprite("menu/background");
    RectTransform* screenRect = engine::CreateUIRect("MainMenuUI", canvas);
    screenRect->StretchToParent();
    GameObject* screen = screenRect->gameObject();
    auto* menu = screen->AddComponent<game::MainMenuUI>();

    menu->sign = Sign(screen);
    menu->continueGame = MenuButton(screen, "continueGame", "继续游戏", 0);
    menu->startGame = MenuButton(screen, "startGame", "开始新游戏", 1);
    menu->achievementBtn = MenuButton(screen, "achievementBtn", "成就", 2);
    menu->makerBtn = MenuButton(screen, "makerBtn", "制作人员", 3);
    menu->returnGame = MenuButton(screen, "returnGame", "退出游戏", 4);
    // The list takes the frames of the first four rows, top to bottom. returnGame is left out, so
    // code that walks menuButtons does not reach it.
    for (engine::Button* button :
         {menu->continueGame, menu->startGame, menu->achievementBtn, menu->makerBtn})
        menu->menuButtons.push_back(Frame(button));
    menu->guideButton = CornerButton(screen, "guideButton", "游戏攻略", 1);
    menu->repairButton = CornerButton(screen, "repairButton", "修复存档", 0);

    // A layer of its own above the menu's canvas, so an open card and its dimmed backdrop cover
    // the buttons.
    GameObject* panels = CreateExpandingCanvas("StartGamePanels", scene, 10);
    ConfirmPanel(panels, menu);
    CreditsPanel(panels, menu);
    QuitConfirmPanel(panels, menu);
    menu->achievement = BuildAchievementPanel(panels);
    menu->settingConfig = game::GameCatalogues().settings;
    // With no panel open the back button asks before leaving the game.
    scene->AddComponent<game::BackKey>()->onNothingOpen = [menu] { menu->AskToQuit(); };
}

}  // namespace scenes
