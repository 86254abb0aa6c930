#pragma once

#include <string>

#include "game/Common/Player/Records.h"

namespace game {

// Where money came from or went beside the market and the stall.
enum class OtherMoney { Shop, Relief, GiftCode, TaskReward };

// Books a change of money already made (a spend negative) in the day's accounts of the record,
// so that the day's start plus its purchases, sales and these rows is the money now. Reaches
// storage with the record's next save.
void BookOtherMoney(OtherMoney kind, int amount);
// Each row that moved, signed ("手机商城 -300，救济金 +100"), or "无".
std::string OtherMoneyText(const OtherMoneyRows& rows);

}  // namespace game
