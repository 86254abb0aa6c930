/*
 * Registers the script commands that read or set the game clock and show the player's record as
 * JSON. "state" replies with the record in memory, while "save" reads the preference file again
 * from disk, so comparing the two shows what has been written. Commands that need a manager throw
 * ScriptError when it does not exist.
 */
#include "game/Common/Automation.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/data/AtomicFile.h"
#include "engine/data/PreferenceStore.h"
#include "game/Audio/SoundCommands.h"
#include "game/Common/GameTime/GameTimeManager.h"
#include "game/Common/Player/UserDataManager.h"
#include "game/Common/RedeemCode/ToastCommands.h"

namespace game {

namespace {
using engine::OrderedJson;
using engine::ScriptError;
using engine::ScriptRunner;

// What the file on disk holds under the record's key: the JSON object, or null.
OrderedJson StoredRecord() {
    const auto& store = engine::PreferenceStore::Instance();
    // Without a store folder there is no file to look in, so the reply is null.
    if (store.folder().empty()) return nullptr;
    const auto file = std::filesystem::path(store.folder()) / engine::PreferenceStore::kFileName;
    const std::optional<std::string> text = engine::ReadWholeFile(file.string());
    const std::optional<OrderedJson> prefs = text ? engine::ParseJsonLimited(*text) : std::nullopt;
    if (!prefs || !prefs->is_object()) return nullptr;
    // The record is JSON kept as a text inside the preference JSON, so it takes two parses: first
    // the file, then the string found under the key.
    auto entry = prefs->find(UserDataManager::kStoreKey);
    if (entry == prefs->end() || !entry->is_string()) return nullptr;
    std::optional<OrderedJson> record = engine::ParseJsonLimited(entry->get<std::string>());
    return record && record->is_object() ? *record : OrderedJson(nullptr);
}
// "clock set HH:MM:SS": the time of day, as SetTime puts it.
void SetClock(GameTimeManager& clock, const std::vector<std::string>& args) {
    int hour = -1, minute = -1, second = -1;
    // Catches anything after the seconds. "08:30:00" fills three values and passes; "08:30:00x"
    // fills four and "08:30" only two, so both are refused.
    char rest = 0;
    if (args.size() != 2 || args[0] != "set" ||
        std::sscanf(args[1].c_str(), "%d:%d:%d%c", &hour, &minute, &second, &rest) != 3 ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        throw ScriptError("expected: clock set HH:MM:SS");
    clock.SetTime(hour, minute, second);
}

}  // namespace

void RegisterScriptCommands(ScriptRunner& runner) {
    runner.Register("clock", [](const ScriptRunner::Command& command, OrderedJson& reply) {
        GameTimeManager* clock = GameTimeManager::Instance;
        if (!clock) throw ScriptError("no game clock");
        // Without arguments the command only reads. The time is set before the reply is filled, so
        // the reply shows the clock after the change.
        if (!command.args.empty()) SetClock(*clock, command.args);
        reply["date"] = clock->GetTodayFullDate();
        reply["time"] = fmt::format("{:02}:{:02}:{:02}", clock->GetHour(), clock->GetMinute(),
                                    clock->GetSecond());
        reply["stopped"] = clock->data->isTimeStopped;
        reply["timeScale"] = clock->data->realSecondsPerGameSecond;
    });
    runner.Register("state", [](const ScriptRunner::Command&, OrderedJson& reply) {
        if (!UserDataManager::Instance) throw ScriptError("no game record");
        reply["record"] = engine::ToJsonValue(UserDataManager::Instance->GetUserData());
    });
    runner.Register("save", [](const ScriptRunner::Command&, OrderedJson& reply) {
        // A missing or unreadable save gives a null record here, not an error.
        reply["record"] = StoredRecord();
    });
    RegisterSoundCommands(runner);
    RegisterToastCommands(runner);
}

}  // namespace game
