/*
 * Keeps a table of gift codes and lets a game record redeem each code once. ReadCodes checks a
 * whole catalogue before handing any of it out, and TakeCodes rebuilds the table through AddCode.
 * Redeem looks up the typed code, calls GiveReward and notes the code as used in the record.
 * Reading, adding and redeeming all pass codes through Normalize, so the table, the duplicate
 * checks and the used list agree on one spelling.
 */
#include "game/Common/RedeemCode/RedeemCodeManager.h"

#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Utf8.h"
#include "game/Common/Catalogue.h"
#include "game/Common/LoadedCatalogue.h"
#include "game/Common/Player/OtherMoney.h"
#include "game/Common/Player/UserDataManager.h"
#include "game/Common/RequireService.h"

namespace game {

namespace {

// The Unicode white space characters (separators Zs, line and paragraph separators, and the
// controls tab to carriage return and next line).
bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

}  // namespace

void RedeemCodeManager::Awake() {
    ClaimLatest();
    TakeCodes(LoadedCatalogue<std::vector<RedeemCodeData>>::Get());
}

std::string RedeemCodeManager::Normalize(std::string_view code) {
    // Works on code points, not bytes, so that white space of several bytes, such as U+3000, can
    // be trimmed as well.
    const std::vector<char32_t> chars = engine::utf8::Decode(code);
    auto first = chars.begin();
    auto last = chars.end();
    while (first != last && IsWhiteSpace(*first))
        ++first;
    // Stops at `first`, so a text of nothing but blanks becomes empty, which AddCode and Redeem
    // refuse.
    while (last != first && IsWhiteSpace(*(last - 1)))
        --last;
    // Blanks inside the code stay and only a to z change case: " ab c " becomes "AB C".
    std::vector<char32_t> kept(first, last);
    for (char32_t& c : kept)
        if (c >= U'a' && c <= U'z') c = c - U'a' + U'A';
    return engine::utf8::Encode(kept);
}

bool RedeemCodeManager::AddCode(const std::string& code, RewardType type, int amount,
                                const std::string& message) {
    std::string normalized = Normalize(code);
    if (normalized.empty()) {
        engine::Debug::LogError("兑换码为空, 未加入");
        return false;
    }
    // The first entry wins; a later one with the same normalised code is refused and leaves it
    // untouched.
    if (codeMap.count(normalized) != 0) {
        engine::Debug::LogError("兑换码重复, 未加入: {}", normalized);
        return false;
    }
    codeMap.emplace(normalized, RedeemCodeData{normalized, type, amount, message});
    return true;
}

// Sets `message` on success and on failure alike, so the caller can show it either way.
bool RedeemCodeManager::Redeem(const std::string& code, std::string& message) {
    const std::string normalized = Normalize(code);
    if (normalized.empty()) {
        message = kEmptyMessage;
        return false;
    }
    UserDataManager* store = RequireService<UserDataManager>();
    if (!store) {
        message = kUnknownMessage;
        return false;
    }
    // Asked before the table lookup, so a code redeemed earlier is reported as used even if the
    // table no longer holds it.
    if (store->HasUsedCode(normalized)) {
        message = kUsedMessage;
        return false;
    }
    auto found = codeMap.find(normalized);
    if (found == codeMap.end()) {
        message = kUnknownMessage;
        return false;
    }
    // The reward and the code marked used are one write: a crash between them would let the
    // code pay again.
    const auto batch = store->BatchSaves();
    // The saves inside GiveReward and addRedeemCode are held back until `batch` is destroyed on
    // return.
    GiveReward(found->second);
    store->addRedeemCode(normalized);
    message = found->second.message;
    return true;
}

void RedeemCodeManager::GiveReward(const RedeemCodeData& data) {
    UserDataManager* store = RequireService<UserDataManager>();
    if (!store) return;
    switch (data.rewardType) {
        case RewardType::Gold:
            store->AddMoney(data.amount);
            BookOtherMoney(OtherMoney::GiftCode, data.amount);
            // AddMoney does not save by itself, so the save comes after both the money and its
            // booking are done.
            store->Save();
            break;
        case RewardType::MaxEnergy:
            // Raises the daily maximum only; the current power follows at the next
            // ResetDailyPower.
            store->AddMaxPowerPerDay(data.amount);
            store->Save();
            break;
        case RewardType::Energy:
            break;
    }
}

bool RedeemCodeManager::ReadCodes(const std::string& file, std::vector<RedeemCodeData>& out,
                                  std::string& error) {
    // Filled apart from `out`, so a failed read leaves the caller's list as it was.
    std::vector<RedeemCodeData> entries;
    if (!ReadCatalogue(file, entries, error, {"code", {"message"}})) return false;
    // Keyed by the normalised code, so "abc" and " ABC " count as the same.
    std::unordered_map<std::string, bool> seen;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const RedeemCodeData& entry = entries[i];
        const std::string code = Normalize(entry.code);
        std::string problem;
        // The tests form one chain, so an entry reports its first problem only, and a code enters
        // `seen` only after the other tests pass.
        if (!IsMemberBetween(entry.rewardType, RewardType::Gold, RewardType::MaxEnergy))
            problem = "\"rewardType\" names no reward (0 to 2)";
        else if (entry.amount < 0)
            problem = "\"amount\" is negative";
        else if (entry.message.empty())
            problem = "empty \"message\"";
        else if (code.empty())
            problem = "blank \"code\"";
        else if (!seen.emplace(code, true).second)
            problem = "another code is the same apart from letter case or blanks";
        if (!problem.empty()) {
            error = CatalogueEntryError(file, i, entry.code, problem);
            return false;
        }
    }
    out = std::move(entries);
    return true;
}

void RedeemCodeManager::InitCodes(const std::string& file) {
    // Cleared before reading, so a file that fails leaves no codes rather than the former ones.
    codeMap.clear();
    std::vector<RedeemCodeData> codes;
    std::string error;
    if (!ReadCodes(file, codes, error)) {
        engine::Debug::LogError("兑换码读取失败: {}", error);
        return;
    }
    TakeCodes(codes);
}

void RedeemCodeManager::TakeCodes(const std::vector<RedeemCodeData>& codes) {
    codeMap.clear();
    // Going through AddCode normalises each code and leaves out blank or repeated ones, even in a
    // list that ReadCodes has not checked.
    for (const RedeemCodeData& entry : codes)
        AddCode(entry.code, entry.rewardType, entry.amount, entry.message);
}

}  // namespace game
