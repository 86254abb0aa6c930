#pragma once

#include "engine/core/Behaviour.h"
#include "game/Common/Setting/SettingPanelUI.h"

namespace engine {
class Button;
}  // namespace engine

namespace game {

// The settings' two ways a game moves between devices. 导出存档 saves, copies the game's code to
// the clipboard and keeps it as a file, and says where; 导入存档 opens the import panel, whose
// accepted code sends the player to the main menu to go on with the imported game.
class SaveTransferUI : public engine::Behaviour {
  public:
    static constexpr const char* kCopiedMessage = "存档码已复制";

    engine::Button* exportButton = nullptr;
    engine::Button* importButton = nullptr;
    // The settings panel it sits in, which leaves for the main menu.
    SettingPanelUI* settingPanel = nullptr;
    PanelTemplate importPrefab;
    // Made from the template on first opening, then shown again.
    engine::GameObject* importPanel = nullptr;

    void OnClickExport();
    void OnClickImport();

  protected:
    void Start() override;
};

}  // namespace game
