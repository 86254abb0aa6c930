#pragma once

#include "engine/core/GameObject.h"

namespace game {
class ContactItemUI;
}

namespace scenes {

// "SupportPanel": the support contacts, one "ContactItemUI" row each with a separator line
// below, and a close button; 1100 x 760 card over a backdrop stretched over the parent. The
// list is rebuilt each time the panel is shown. Starts shown.
engine::GameObject* BuildSupportPanel(engine::GameObject* parent);

// One contact row "ContactItemUI" (960 x 108): icon, titleText, valueText, copyButton.
game::ContactItemUI* BuildContactItem(engine::GameObject* parent);

}  // namespace scenes
