/*
 * Registers the commands a script can use to drive and inspect a running game. The engine's driver
 * commands come first, then the game's own for the clock, the record and the save, with sounds and
 * toasts added by their own areas. A handler writes its answer into the reply or throws a
 * ScriptError when it cannot do its work. The state command shows the record in memory while save
 * shows what reached the disk, so a script can compare the two.
 */
#include "game/Root/Automation.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/data/AtomicFile.h"
#include "engine/data/PreferenceStore.h"
#include "engine/testing/DriverCommands.h"
#include "game/Audio/SoundCommands.h"
#include "game/Common/GameTime/GameTimeManager.h"
#include "game/Common/Player/UserDataManager.h"
#include "game/Common/RedeemCode/ToastCommands.h"
#include "game/Common/RequireService.h"

namespace game {

namespace {
using engine::OrderedJson;
using engine::ScriptError;
using engine::ScriptRunner;

// What the file on disk holds under the record's key: the JSON object, or null.
OrderedJson StoredRecord() {
    const auto& store = engine::PreferenceStore::Instance();
    // Without a folder there is no file to look at. This and each later failure gives null, so the
    // reply carries a null record rather than an error.
    if (store.folder().empty()) return nullptr;
    const auto file = std::filesystem::path(store.folder()) / engine::PreferenceStore::kFileName;
    const std::optional<std::string> text = engine::ReadWholeFile(file.string());
    const std::optional<OrderedJson> prefs = text ? engine::ParseJsonLimited(*text) : std::nullopt;
    if (!prefs || !prefs->is_object()) return nullptr;
    auto entry = prefs->find(UserDataManager::kStoreKey);
    if (entry == prefs->end() || !entry->is_string()) return nullptr;
    // The record is JSON text kept as a string inside the preferences' own JSON, so it has to be
    // parsed a second time.
    std::optional<OrderedJson> record = engine::ParseJsonLimited(entry->get<std::string>());
    return record && record->is_object() ? *record : OrderedJson(nullptr);
}

std::string TimeOfDay(const GameTimeManager& clock) {
    // Padding to two digits keeps the form that clock set reads: 9, 5 and 3 give "09:05:03".
    return fmt::format("{:02}:{:02}:{:02}", clock.GetHour(), clock.GetMinute(), clock.GetSecond());
}

// "HH:MM:SS" with each part in range; anything else is refused rather than clamped, so a
// script's typo fails where it stands.
void SetTimeOfDay(GameTimeManager& clock, const std::string& text) {
    int hour = -1, minute = -1, second = -1;
    char end = 0;
    // The trailing %c matches only when something follows the seconds, so exactly 3 means a clean
    // end. "12:30" yields 2 and "12:30:45x" yields 4, and both are refused; "24:00:00" yields 3
    // but fails the range check.
    if (std::sscanf(text.c_str(), "%2d:%2d:%2d%c", &hour, &minute, &second, &end) != 3 ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        throw ScriptError("expects clock set HH:MM:SS");
    clock.SetTime(hour, minute, second);
}

// The game's own commands: clock, state, save, sounds and toasts.
void RegisterScriptCommands(ScriptRunner& runner) {
    runner.Register("clock", [](const ScriptRunner::Command& command, OrderedJson& reply) {
        GameTimeManager* clock = FindService<GameTimeManager>();
        if (!clock) throw ScriptError("no game clock");
        // With arguments the command sets the time and replies with the new time only; without
        // them it reports date, time and rate and changes nothing.
        if (!command.args.empty()) {
            if (command.args.size() != 2 || command.args[0] != "set")
                throw ScriptError("expects clock set HH:MM:SS");
            SetTimeOfDay(*clock, command.args[1]);
            reply["time"] = TimeOfDay(*clock);
            return;
        }
        reply["date"] = clock->GetTodayFullDate();
        reply["time"] = TimeOfDay(*clock);
        reply["stopped"] = clock->data->isTimeStopped;
        // Game seconds a real second: the clock's rate times the steps a frame runs.
        reply["timeScale"] = clock->data->realSecondsPerGameSecond *
                             static_cast<float>(engine::Time::stepsPerFrame());
    });
    runner.Register("state", [](const ScriptRunner::Command&, OrderedJson& reply) {
        const UserDataManager* store = FindService<UserDataManager>();
        if (!store) throw ScriptError("no game record");
        reply["record"] = engine::ToJsonValue(store->GetUserData());
    });
    runner.Register("save", [](const ScriptRunner::Command&, OrderedJson& reply) {
        const auto& store = engine::PreferenceStore::Instance();
        // Checked before the file is read, because after a failed write the disk may still hold an
        // older record that would pass for the new save.
        if (store.lastWriteProblem() != engine::PreferenceStore::WriteProblem::None)
            throw ScriptError("the last save wrote nothing: " + store.lastWriteError());
        reply["record"] = StoredRecord();
    });
    RegisterSoundCommands(runner);
    RegisterToastCommands(runner);
}

}  // namespace

void RegisterAutomation(engine::ScriptRunner& runner) {
    engine::RegisterDriverCommands(runner);
    RegisterScriptCommands(runner);
}

}  // namespace game
