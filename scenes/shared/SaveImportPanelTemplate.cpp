/*
 * Builds the dialog that takes a save code: a modal with a code field and a row of buttons, plus a
 * second modal that asks before a save is replaced. BuildSaveImportPanel puts a SaveImportPanel
 * component on the root and stores the controls in its fields, which is how the component reaches
 * them; no click handling is attached here. The question is built last, as a child of the same
 * root, and fills in the remaining fields of that one component.
 */
#include "scenes/shared/SaveImportPanelTemplate.h"

#include "engine/core/Scene.h"
#include "engine/data/WebStorage.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Common/BackKey.h"
#include "game/Common/SaveTransfer/TransferCode.h"
#include "game/StartGame/SaveTransfer/SaveImportPanel.h"
#include "scenes/shared/ViewParts.h"

namespace scenes {

namespace {

namespace ui = parts;
using engine::TextAnchor;
using engine::Vector2;

constexpr Vector2 kButtonSize{240, 96};

// A code runs to thousands of characters: the field shows its first lines, wrapped.
engine::InputField* CodeField(engine::GameObject* card) {
    // TextField derives its font size from the height, about 84 for a box 200 high, which suits a
    // single line. The settings below replace that with small wrapped text starting at the top
    // left.
    engine::InputField* field =
        ui::TextField("importCodeInput", card, "粘贴或输入存档码", {0, 50}, {860, 200});
    field->characterLimit = static_cast<int>(game::transfer_code::kMaxCodeLength);
    field->textComponent->fontSize = ui::kSmallSize;
    // The size is changed only if the placeholder really is a Text; another kind of placeholder
    // keeps its own look.
    if (auto* hint = dynamic_cast<engine::Text*>(field->placeholder))
        hint->fontSize = ui::kBodySize;
    field->textComponent->alignment = TextAnchor::UpperLeft;
    field->textComponent->horizontalOverflow = engine::Text::HorizontalWrapMode::Wrap;
    field->textComponent->verticalOverflow = engine::Text::VerticalWrapMode::Truncate;
    // Inside the frame's border, which the box's full height would reach over.
    field->textComponent->gameObject()->GetComponent<engine::RectTransform>()->sizeDelta = {800,
                                                                                            150};
    return field;
}

engine::GameObject* BuildReplaceQuestion(engine::GameObject* parent, game::SaveImportPanel& panel) {
    engine::GameObject* card = nullptr;
    engine::GameObject* root = ui::Modal("importConfirmPanel", parent, 820, 420, "导入存档", &card);
    ui::LineAtCentre("question", card, game::SaveImportPanel::kReplaceQuestion, ui::kBodySize,
                     TextAnchor::MiddleCenter, {0, 30}, {720, 80});
    panel.replaceButton = ui::TextButton("replaceButton", card, "替换", "settings/button_red",
                                         {-150, -110}, kButtonSize);
    panel.keepButton = ui::TextButton("keepButton", card, "取消", "settings/button_amber",
                                      {150, -110}, kButtonSize);
    // The back key is paired with 取消 and not with 替换, so backing out is never wired to the
    // replacing button.
    game::BackKeyClosable::Mark(root, panel.keepButton);
    // Modal returns an active root, so the question has to be hidden explicitly.
    root->SetActive(false);
    return root;
}

}  // namespace

engine::GameObject* BuildSaveImportPanel(engine::GameObject* parent) {
    engine::BuildScope scope;
    engine::GameObject* card = nullptr;
    engine::GameObject* root = ui::Modal("importPanel", parent, 1000, 560, "导入存档", &card);
    auto* panel = root->AddComponent<game::SaveImportPanel>();
    panel->importCodeInput = CodeField(card);
    const bool withFile = engine::WebStorage::CanChooseFiles();
    const float step = withFile ? 280.0f : 300.0f;
    // The row stays centred on x = 0. With the file button the centres are -280, 0 and 280, 40
    // apart at the edges; without it they are -150 and 150, 60 apart.
    const float first = withFile ? -step : -step / 2;
    panel->importConfirmButton = ui::TextButton("importConfirmButton", card, "导入",
                                                "settings/button_red", {first, -150}, kButtonSize);
    // importFileButton is not assigned when files cannot be chosen, so code using it must allow
    // for that.
    if (withFile)
        panel->importFileButton = ui::TextButton("importFileButton", card, "选择文件",
                                                 "settings/button_amber", {0, -150}, kButtonSize);
    panel->cancelButton = ui::TextButton("cancelButton", card, "取消", "settings/button_amber",
                                         {-first, -150}, kButtonSize);
    game::BackKeyClosable::Mark(root, panel->cancelButton);
    panel->importConfirmPanel = BuildReplaceQuestion(root, *panel);
    return root;
}

}  // namespace scenes
