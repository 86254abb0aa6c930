#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/input/Vector2.h"
#include "game/Common/Setting/SettingConfig.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace game {

// The main menu: new game (with a confirmation over a started record), continue, the
// achievements, the credits, the web guide and the repair of purchases. Its buttons slide in
// when it opens and the sign above them swings a while, then rests.
class MainMenuUI : public engine::Behaviour {
  public:
    engine::Button* startGame = nullptr;
    engine::Button* continueGame = nullptr;
    engine::Button* returnGame = nullptr;
    engine::Button* achievementBtn = nullptr;
    engine::Button* makerBtn = nullptr;
    engine::Button* guideButton = nullptr;
    engine::Button* repairButton = nullptr;
    // The frames of the entrance, in order, and where each comes to rest.
    std::vector<engine::RectTransform*> menuButtons;
    std::vector<engine::Vector2> targetPositions;
    engine::RectTransform* sign = nullptr;
    // The restart confirmation with its two buttons.
    engine::GameObject* confirmPanel = nullptr;
    engine::Button* confirmButton = nullptr;
    engine::Button* cancelButton = nullptr;
    // Asks before the game ends, where it can end itself: "退出游戏？" with 退出 and 取消.
    engine::GameObject* quitConfirmPanel = nullptr;
    engine::Button* quitConfirmButton = nullptr;
    engine::Button* quitCancelButton = nullptr;
    engine::GameObject* achievement = nullptr;
    // The credits with their close button.
    engine::GameObject* maker = nullptr;
    engine::Button* closeButton = nullptr;
    bool isOpenMaker = false;
    float introTimer = 0.0f;
    bool introFinished = false;
    // Once the sign hangs still nothing on the menu moves until the player acts.
    float signTimer = 0.0f;
    bool signResting = false;
    SettingConfig settingConfig;

    void OnStartGame();
    void RestartGame();
    void CancelPanel();
    void OnContinueGame();
    void OnReturnGame();
    // The back button with no panel open: the question before quitting, or in a browser, which
    // cannot close its tab, what 退出游戏 answers there.
    void AskToQuit();
    void CloseQuitConfirm();
    void OpenAchievementPanel();
    void Maker();
    void CloseMaker();
    void GameGuide();
    void BugMix();

  protected:
    void Start() override;
    // Scaled time: the entrance and the swing stop while the game is paused.
    void Update() override;

  private:
    void BindButtons();
    void InitButtons();
    void InitSign();
    void RefreshContinueBtn();
    void PlayIntroAnimation();
    void PlaySignAnimation();
};

}  // namespace game
