#pragma once

#include <vector>

#include "game/Common/Player/Enums.h"
#include "game/Market/talk/DialogueData.h"

namespace game {

// The talk about one good, played once per game when that good has become available.
struct TalkDialogueType {
    GoodsId fGoodsId = GoodsId::None;
    // Played, or no longer due; kept in memory only.
    bool isEnd = false;
    std::vector<DialogueData> dialogues;
};

}  // namespace game
