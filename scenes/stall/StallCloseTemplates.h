#pragma once

#include "engine/core/GameObject.h"

// The panels of the stall's closing: the question before an early close and the night's
// summary. Each covers `parent` with a dimmed backdrop and a card and starts hidden; the back
// button presses 继续营业 on the question and 回家 on the summary.
namespace scenes {

// "closeStallConfirmPanel": the question, the dishes left, 收摊 and 继续营业. 1000 x 680.
engine::GameObject* BuildCloseStallConfirmPanel(engine::GameObject* parent);

// "nightSummaryPanel": six figure rows and 回家. 1000 x 900.
engine::GameObject* BuildNightSummaryPanel(engine::GameObject* parent);

}  // namespace scenes
