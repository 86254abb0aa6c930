#pragma once

#include <string>

#include "engine/data/Record.h"
#include "game/Common/Player/Enums.h"

namespace game {

// One gift code of assets/data/redeem_codes.json. `code` is kept in its normalised form once
// it is in the manager's table.
struct RedeemCodeData {
    static constexpr const char* kDefaultMessage = "兑换成功";

    std::string code;
    RewardType rewardType = RewardType::Gold;
    int amount = 0;
    // The toast of a successful redemption.
    std::string message = kDefaultMessage;

    static constexpr auto Fields() {
        using engine::Field;
        return std::make_tuple(
            Field("code", &RedeemCodeData::code), Field("rewardType", &RedeemCodeData::rewardType),
            Field("amount", &RedeemCodeData::amount), Field("message", &RedeemCodeData::message));
    }
};

}  // namespace game
