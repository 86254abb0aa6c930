#pragma once

#include "game/Common/Player/UserData.h"

namespace game {

// The evening at the stall as the saved game keeps it. From leaving for the stall until 回家 the
// record holds the evening: the time, every order of the night, the customers waiting, the
// skewers on the grill and the coal under them. An evening cut short by the game ending is
// therefore taken up again where the last write left it, never thrown away.
namespace stall_evening {

// Whether the record holds an evening not ended with 回家: 继续游戏 goes back to the stall.
bool IsUnfinished(const UserData& record);

// The evening as it stands: the clock's time of day and the stall's services.
EveningRecord Capture();

// Puts the stall's services and the clock back as the evening was. What the running game can no
// longer take (an order of a food it does not know, skewers of an order that is not open) goes
// the way an evening's end sends it: the customer is gone, the skewers' dishes back in stock.
void Restore(const EveningRecord& evening);

// The stall opens: the record's evening is taken up again or, without one, a new one begins at
// 18:00. From then on every write of the record keeps the evening as it stands then. Returns
// the evening (its reviews at opening tell tonight's from earlier ones).
EveningRecord Open();
// The stall's scene goes without 回家 (back to the main menu): the record keeps the evening as it
// stands now, and later writes keep it as it is.
void Suspend();
// 回家: the evening is over; the record drops it and is written.
void Close();

}  // namespace stall_evening

}  // namespace game
