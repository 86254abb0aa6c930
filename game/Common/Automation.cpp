#include "game/Common/Automation.h"

#include <filesystem>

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
    if (store.folder().empty()) return nullptr;
    const auto file = std::filesystem::path(store.folder()) / engine::PreferenceStore::kFileName;
    const std::optional<std::string> text = engine::ReadWholeFile(file.string());
    const std::optional<OrderedJson> prefs = text ? engine::ParseJsonLimited(*text) : std::nullopt;
    if (!prefs || !prefs->is_object()) return nullptr;
    auto entry = prefs->find(UserDataManager::kStoreKey);
    if (entry == prefs->end() || !entry->is_string()) return nullptr;
    std::optional<OrderedJson> record = engine::ParseJsonLimited(entry->get<std::string>());
    return record && record->is_object() ? *record : OrderedJson(nullptr);
}
}  // namespace

void RegisterScriptCommands(ScriptRunner& runner) {
    runner.Register("clock", [](const ScriptRunner::Command&, OrderedJson& reply) {
        const GameTimeManager* clock = GameTimeManager::Instance;
        if (!clock) throw ScriptError("no game clock");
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
        const auto& store = engine::PreferenceStore::Instance();
        if (store.lastWriteProblem() != engine::PreferenceStore::WriteProblem::None)
            throw ScriptError("the last save wrote nothing: " + store.lastWriteError());
        reply["record"] = StoredRecord();
    });
    RegisterSoundCommands(runner);
    RegisterToastCommands(runner);
}

}  // namespace game
