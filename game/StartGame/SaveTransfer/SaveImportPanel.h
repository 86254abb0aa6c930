#pragma once

#include <optional>
#include <string>

#include "engine/core/Service.h"
#include "game/Common/SaveTransfer/TransferCode.h"

namespace engine {
class Button;
class InputField;
}  // namespace engine

namespace game {

// The import of a save code: a field to paste or type it into (in the browser also a file to
// choose), then one question before the current game is replaced. A code that is not whole is
// refused with "存档码无效" and changes nothing; an accepted one raises onImported. The latest
// panel made is Instance (where the browser's chosen file goes).
class SaveImportPanel : public engine::LatestInstance<SaveImportPanel> {
  public:
    static constexpr const char* kReplaceQuestion = "导入后当前进度将被替换";

    engine::InputField* importCodeInput = nullptr;
    engine::Button* importConfirmButton = nullptr;
    engine::Button* importFileButton = nullptr;  // the browser only
    engine::Button* cancelButton = nullptr;
    // The question with its two answers.
    engine::GameObject* importConfirmPanel = nullptr;
    engine::Button* replaceButton = nullptr;
    engine::Button* keepButton = nullptr;
    // Once the imported game is stored (the settings go back to the main menu).
    std::function<void()> onImported;

    void OnClickConfirm();
    void OnClickFile();
    // A chosen file's text takes the field's place.
    void TakeCode(const std::string& text);
    void OnClickReplace();
    void OnClickKeep();
    void OnClickCancel();

  protected:
    void Awake() override;
    void OnDisable() override;

  private:
    // The code read when 导入 was pressed, waiting for the answer.
    std::optional<transfer_code::ImportedGame> pending_;
};

}  // namespace game
