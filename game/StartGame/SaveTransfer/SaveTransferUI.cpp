/*
 * Connects the settings' export and import buttons to the save transfer. Export hands the code to
 * the clipboard and reports the file; import creates its panel on first use and, after a
 * successful import, leaves through the settings panel's logout.
 */
#include "game/StartGame/SaveTransfer/SaveTransferUI.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/input/Device.h"
#include "engine/ui/Button.h"
#include "game/Common/Feedback.h"
#include "game/Common/ViewHelpers.h"
#include "game/StartGame/SaveTransfer/SaveImportPanel.h"
#include "game/StartGame/SaveTransfer/SaveTransfer.h"

namespace game {

void SaveTransferUI::Start() {
    Bind(exportButton, [this] { OnClickExport(); });
    Bind(importButton, [this] { OnClickImport(); });
}

void SaveTransferUI::OnClickExport() {
    Feedback::Sound("click_success");
    const ExportedGame exported = ExportGame();
    engine::Clipboard::SetText(exported.code);
    // The export saved: the panel's last save time moves on.
    if (settingPanel) settingPanel->InitText();
    // Without a kept file the message reports the copy alone; otherwise the file name follows it.
    Feedback::Toast(exported.file.empty() ? kCopiedMessage
                                          : std::string(kCopiedMessage) + "：" + exported.file);
}

void SaveTransferUI::OnClickImport() {
    Feedback::Sound("click_success");
    // Creation and the onImported hook happen once; later clicks go straight to showing the same
    // panel. If creation yields nothing, importPanel stays null and the next click tries again.
    if (!importPanel) {
        if (!importPrefab) {
            engine::Debug::LogError("导入存档面板没有模板");
            return;
        }
        importPanel = importPrefab(gameObject());
        if (!importPanel) return;
        if (auto* panel = importPanel->GetComponent<SaveImportPanel>()) {
            panel->onImported = [this] {
                // Hiding the panel also runs its OnDisable, which clears any waiting code before
                // the menu is entered.
                importPanel->SetActive(false);
                if (settingPanel) settingPanel->OnClickLogout();
            };
        }
    }
    importPanel->SetActive(true);
}

}  // namespace game
