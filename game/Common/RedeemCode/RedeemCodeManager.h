#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Service.h"
#include "game/Common/RedeemCode/RedeemCodeData.h"

namespace game {

// Gift codes: a table read from assets/data/redeem_codes.json, each code redeemable once per
// game record for money or a higher daily stamina maximum. Whatever text comes in, the answer
// is one message and a refused code changes nothing. The latest manager created is Instance.
class RedeemCodeManager : public engine::LatestInstance<RedeemCodeManager> {
  public:
    static constexpr const char* kCodeFile = "redeem_codes.json";
    static constexpr const char* kEmptyMessage = "兑换码不能为空";
    static constexpr const char* kUsedMessage = "该兑换码已使用";
    static constexpr const char* kUnknownMessage = "兑换码不存在";

    // Normalised code -> its reward.
    std::unordered_map<std::string, RedeemCodeData> codeMap;

    // The form codes are compared in: white space (ASCII and Unicode) trimmed from both ends,
    // ASCII letters upper-cased; other characters stay as they are (bytes that are not UTF-8
    // become U+FFFD). Safe for any input.
    static std::string Normalize(std::string_view code);

    // False (and a log line) when the code is blank or its normalised form is already taken.
    bool AddCode(const std::string& code, RewardType type, int amount,
                 const std::string& message = RedeemCodeData::kDefaultMessage);
    // Checks, in order: blank, already used by this record, known. Only a known unused code
    // rewards, is recorded as used and saves, both in one write.
    bool Redeem(const std::string& code, std::string& message);
    // Gold adds money, MaxEnergy raises the daily stamina maximum (today's stamina stays),
    // both save; Energy gives nothing.
    void GiveReward(const RedeemCodeData& data);

    // Reads the file's codes, each checked and no two the same once normalised: false with
    // `error` naming the file and the entry.
    static bool ReadCodes(const std::string& file, std::vector<RedeemCodeData>& out,
                          std::string& error);
    // Replaces the table with the file's codes; a broken file leaves it empty, logged.
    void InitCodes(const std::string& file = kCodeFile);
    // Replaces the table with these codes, already checked.
    void TakeCodes(const std::vector<RedeemCodeData>& codes);

  protected:
    void Awake() override;
};

}  // namespace game
