/*
 * Takes a save code from the field or a chosen file and replaces the current game after a
 * confirmation. OnClickConfirm parses the code into pending_ and opens the question;
 * OnClickReplace consumes it, and OnClickKeep or disabling the panel drops it. The game changes
 * nowhere but in OnClickReplace.
 */
#include "game/StartGame/SaveTransfer/SaveImportPanel.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/data/WebStorage.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "game/Common/Feedback.h"
#include "game/Common/ViewHelpers.h"
#include "game/StartGame/SaveTransfer/SaveTransfer.h"

namespace game {

namespace {}  // namespace

void SaveImportPanel::Awake() {
    ClaimLatest();
    Bind(importConfirmButton, [this] { OnClickConfirm(); });
    Bind(importFileButton, [this] { OnClickFile(); });
    Bind(cancelButton, [this] { OnClickCancel(); });
    Bind(replaceButton, [this] { OnClickReplace(); });
    Bind(keepButton, [this] { OnClickKeep(); });
}

// Closing by any route drops the waiting code, so a reopened panel cannot show an old question.
void SaveImportPanel::OnDisable() {
    pending_.reset();
    SetShown(importConfirmPanel, false);
}

void SaveImportPanel::OnClickConfirm() {
    pending_ = importCodeInput ? transfer_code::Read(importCodeInput->text()) : std::nullopt;
    if (!pending_) {
        Feedback::Sound("reject_click");
        Feedback::Toast(transfer_code::kInvalidMessage, 1);
        return;
    }
    Feedback::Sound("click_success");
    SetShown(importConfirmPanel, true);
}

void SaveImportPanel::OnClickFile() {
    Feedback::Sound("click_success");
    // The callback goes through Instance instead of capturing this: the text reaches the latest
    // panel, or is dropped when there is none.
    engine::WebStorage::ChooseTextFile([](const std::string& text) {
        if (Instance) Instance->TakeCode(text);
    });
}

void SaveImportPanel::TakeCode(const std::string& text) {
    if (importCodeInput) importCodeInput->SetText(text);
}

void SaveImportPanel::OnClickReplace() {
    // pending_ is emptied after the import, so a repeated press does nothing.
    if (!pending_) return;
    std::string backup;
    const bool imported = ImportGame(*pending_, backup);
    pending_.reset();
    SetShown(importConfirmPanel, false);
    // On failure the typed code stays in the field for another try, and onImported is not raised.
    if (!imported) {
        Feedback::Sound("reject_click");
        Feedback::Toast(kBackupFailedMessage, 1);
        return;
    }
    if (importCodeInput) importCodeInput->SetText("");
    if (onImported) onImported();
}

void SaveImportPanel::OnClickKeep() {
    Feedback::Sound("click_success");
    pending_.reset();
    SetShown(importConfirmPanel, false);
}

void SaveImportPanel::OnClickCancel() {
    Feedback::Sound("click_success");
    gameObject()->SetActive(false);
}

}  // namespace game
