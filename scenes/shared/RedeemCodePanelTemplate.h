#pragma once

#include "engine/core/GameObject.h"

namespace scenes {

// "RedeemCodePanel": a one-line field for the code, confirm and cancel buttons, a close button;
// 860 x 480 card over a backdrop stretched over the parent. Carries the RedeemCodeManager of its
// screen. Starts shown.
engine::GameObject* BuildRedeemCodePanel(engine::GameObject* parent);

}  // namespace scenes
