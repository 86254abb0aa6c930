/*
 * Runs the main menu: Start wires the buttons, hides the panels and moves the menu frames to their
 * starting places, then Update plays the entrance and the sign's swing until each marks itself
 * done. Button handlers either toggle a panel or prepare the record through the NewGame functions
 * and then load a scene. The record has to be ready before the scene loads.
 */
#include "game/StartGame/MainMenuUI.h"

#include <functional>

#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/Common/Feedback.h"
#include "game/Common/Setting/GamePage.h"
#include "game/Common/ViewHelpers.h"
#include "game/StartGame/MenuIntro.h"
#include "game/StartGame/NewGame.h"

namespace game {

void MainMenuUI::Start() {
    BindButtons();
    SetShown(achievement, false);
    InitButtons();
    // The quit button starts hidden, yet OnReturnGame stays in use: the quit confirmation and
    // AskToQuit both call it.
    SetShown(returnGame ? returnGame->gameObject() : nullptr, false);
    InitSign();
    RefreshContinueBtn();
    SetShown(confirmPanel, false);
    SetShown(maker, false);
    SetShown(quitConfirmPanel, false);
}

void MainMenuUI::BindButtons() {
    Bind(startGame, [this] { OnStartGame(); });
    Bind(continueGame, [this] { OnContinueGame(); });
    Bind(returnGame, [this] { OnReturnGame(); });
    Bind(achievementBtn, [this] { OpenAchievementPanel(); });
    Bind(confirmButton, [this] { RestartGame(); });
    Bind(cancelButton, [this] { CancelPanel(); });
    Bind(makerBtn, [this] { Maker(); });
    Bind(closeButton, [this] { CloseMaker(); });
    Bind(guideButton, [this] { GameGuide(); });
    Bind(repairButton, [this] { BugMix(); });
    Bind(quitConfirmButton, [this] { OnReturnGame(); });
    Bind(quitCancelButton, [this] { CloseQuitConfirm(); });
}

// Keeps each frame's laid-out position as its target before shifting it, so this must run once per
// layout: a second run would take the shifted place as the target. A frame laid out at x = 100
// starts at x = -500 and at 0.8 of its size.
void MainMenuUI::InitButtons() {
    targetPositions.clear();
    for (engine::RectTransform* frame : menuButtons) {
        targetPositions.push_back(frame->anchoredPosition);
        frame->anchoredPosition.x -= MenuIntro::kSlideDistance;
        frame->localScale = {MenuIntro::kStartScale, MenuIntro::kStartScale};
    }
}

void MainMenuUI::InitSign() {
    if (sign) sign->localRotation = MenuIntro::SignTilt(0.0f);
}

// Evaluated once, from Start; a record that has never been started offers no continue button.
void MainMenuUI::RefreshContinueBtn() {
    if (continueGame) continueGame->gameObject()->SetActive(HasStartedGame());
}

void MainMenuUI::Update() {
    if (!introFinished) PlayIntroAnimation();
    if (!signResting) PlaySignAnimation();
}

// Places every frame from the total time rather than by adding steps, so the frame rate does not
// change the path. For example, 0.2 s in, button 1 has t = (0.2 - 0.12) * 3 = 0.24, eased to about
// 0.56: it stands about 263 units left of its target at scale 0.91.
void MainMenuUI::PlayIntroAnimation() {
    introTimer += engine::Time::deltaTime();
    bool allArrived = true;
    for (std::size_t i = 0; i < menuButtons.size(); ++i) {
        const float eased = MenuIntro::Progress(introTimer, static_cast<int>(i));
        const engine::Vector2 target = targetPositions[i];
        menuButtons[i]->anchoredPosition = {
            target.x - MenuIntro::kSlideDistance + eased * MenuIntro::kSlideDistance, target.y};
        const float scale = MenuIntro::kStartScale + (1.0f - MenuIntro::kStartScale) * eased;
        menuButtons[i]->localScale = {scale, scale};
        // Progress clamps its time, so a finished slide gives exactly 1 and the comparison is
        // reliable. The last frame to start decides when the intro ends; with no frames it ends on
        // the first update.
        allArrived = allArrived && eased >= 1.0f;
    }
    introFinished = allArrived;
}

void MainMenuUI::PlaySignAnimation() {
    // The first frame shows it as it hangs before the swing.
    if (sign) sign->localRotation = MenuIntro::SignTilt(signTimer);
    // Tested before the timer advances, so the swing is marked finished only after a frame has set
    // the sign level.
    signResting = signTimer >= MenuIntro::kSignSwingTime;
    signTimer += engine::Time::deltaTime();
}

void MainMenuUI::OnStartGame() {
    // A started record is not touched here: the confirmation opens and RestartGame does the
    // replacing. A first game goes through the story scene, whereas a restart goes straight to
    // Home.
    if (HasStartedGame()) {
        SetShown(confirmPanel, true);
        return;
    }
    StartNewGame();
    engine::SceneManager::LoadScene("StoryBackground");
}

void MainMenuUI::RestartGame() {
    StartNewGame();
    engine::SceneManager::LoadScene("Home");
}

void MainMenuUI::CancelPanel() {
    SetShown(confirmPanel, false);
}

void MainMenuUI::OnContinueGame() {
    Feedback::Sound("click_success");
    // The goods locks are recomputed before the scene that may show the goods is loaded.
    EnterGame();
    engine::SceneManager::LoadScene(ContinueScene());
}

void MainMenuUI::OnReturnGame() {
    if (!engine::Application::CanQuit()) {
        // Every change is saved as it happens, so closing the page loses nothing.
        Feedback::Toast("进度已自动保存，关闭网页即可离开");
        return;
    }
    engine::Debug::Log("退出游戏");
    engine::Application::Quit();
}

void MainMenuUI::AskToQuit() {
    // Without a confirmation panel, or where the game cannot quit itself, there is nothing to ask,
    // so OnReturnGame decides: it quits or shows the autosave message.
    if (!engine::Application::CanQuit() || !quitConfirmPanel) {
        OnReturnGame();
        return;
    }
    SetShown(quitConfirmPanel, true);
}

void MainMenuUI::CloseQuitConfirm() {
    SetShown(quitConfirmPanel, false);
}

void MainMenuUI::OpenAchievementPanel() {
    SetShown(achievement, true);
}

void MainMenuUI::Maker() {
    isOpenMaker = true;
    SetShown(maker, true);
}

void MainMenuUI::CloseMaker() {
    isOpenMaker = false;
    SetShown(maker, false);
}

void MainMenuUI::GameGuide() {
    OpenGamePage(settingConfig.guideUrl);
}

void MainMenuUI::BugMix() {
    // The repair empties the owned list, so pressing again at once refunds 0 and shows the second
    // message.
    const int refund = RepairPurchases();
    Feedback::Sound("click_success");
    Feedback::Toast(refund > 0 ? "已修复：退还购物款 ¥" + std::to_string(refund)
                               : "已修复：没有需要退还的购物");
}

}  // namespace game
