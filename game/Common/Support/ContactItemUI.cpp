/*
 * Init fills one row from a contact and wires its copy button; a press then copies the text kept
 * in copyValue, shows a toast and opens the link if there is one. Widgets left null are skipped.
 */
#include "game/Common/Support/ContactItemUI.h"

#include "engine/input/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Common/Feedback.h"

namespace game {

void ContactItemUI::Init(const ContactData& data) {
    _data = data;
    if (titleText) titleText->text = data.title;
    if (valueText) valueText->text = data.value;
    if (icon) icon->sprite = data.contactIcon;
    copyValue = data.value;
    if (copyButton) {
        // Old listeners go first, so a second Init does not make one press copy twice.
        copyButton->onClick.RemoveAllListeners();
        copyButton->onClick.AddListener([this] { OnClickCopy(); });
    }
}

void ContactItemUI::OnClickCopy() {
    Feedback::Sound("click_success");
    engine::Clipboard::SetText(copyValue);
    Feedback::Toast("复制成功", 0);
    // Through the platform's browser call, never a shell; addresses without a scheme are refused.
    if (_data.HasLink()) engine::Application::OpenURL(_data.url);
}

}  // namespace game
