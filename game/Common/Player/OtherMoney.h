#pragma once

namespace game {

// Where money came from or went beside the market and the stall.
enum class OtherMoney { Shop, Relief, GiftCode, TaskReward };

// Books a change of money already made (a spend negative) in the day's accounts of the record,
// so that the day's start plus its purchases, sales and these rows is the money now. Reaches
// storage with the record's next save.
void BookOtherMoney(OtherMoney kind, int amount);

}  // namespace game
