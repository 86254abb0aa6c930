/*
 * Loads and saves one record as JSON text under a single store key, and keeps track of which save
 * really reached the file. Write and WriteText both put text into the store and pass through
 * Handed to Flush; how the write ended comes back through the listener to LatestWriteEnded. Two
 * times link these steps: handedTime_ moves when text is given to the store, storedTime_ only on a
 * read or on a write reported as done. So Listen must have been called for storedTime_ to advance
 * after a save.
 */
#include "game/Common/Player/RecordStorage.h"

#include <utility>

#include "engine/core/Debug.h"
#include "engine/data/Json.h"
#include "engine/data/PreferenceStore.h"
#include "game/Common/Feedback.h"

namespace game {

namespace {
engine::PreferenceStore& Store() {
    return engine::PreferenceStore::Instance();
}

// Why the game cannot save, in the player's words.
std::string SaveProblemText(engine::PreferenceStore::WriteProblem problem) {
    using P = engine::PreferenceStore::WriteProblem;
    switch (problem) {
        case P::DiskFull:
            return "存储空间已满";
        case P::ReadOnly:
            return "存档文件夹不允许写入";
        case P::Unreadable:
            return "原有存档无法读取，为保护它不再写入";
        case P::NotKeptAside:
            return "原有存档无法备份，为保护它不再写入";
        default:
            return "写入存档时出错";
    }
}
}  // namespace

RecordStorage::RecordStorage(std::string key, UserData& live) : key_(std::move(key)), live_(live) {}

std::optional<UserData> RecordStorage::Read() {
    if (!Store().HasKey(key_)) return std::nullopt;
    const bool isText = Store().HoldsString(key_);
    const bool repeated = Store().openedWithRepeatedKeys();
    const std::string text = Store().GetString(key_);
    UserData record;
    int refused = 0;
    // A value that is not text is never parsed. A record counts as whole only if it parsed,
    // refused stayed 0 and the file had no repeated keys.
    const bool read = isText && engine::FromJsonOverwrite(text, record, key_, &refused);
    if (read) handedTime_ = storedTime_ = record.saveTimeStr;
    if (read && refused == 0 && !repeated) return record;
    // Whatever was not used goes aside as it was found before any save can write over it: the
    // record's own text when it is one, else the whole file.
    const std::string aside =
        isText && !repeated ? Store().KeepAside(key_, text) : Store().KeepOpenedFileAside();
    if (aside.empty()) {
        // With no copy aside, the next save would replace the only original, so the store is told
        // to refuse writes. A partly read record is still returned for play.
        Store().RefuseWrites(engine::PreferenceStore::WriteProblem::NotKeptAside,
                             "the saved game could not be copied aside");
        engine::Debug::LogWarning(
            "the saved game ({}) could not be {} nor kept aside; the game plays on without saving",
            key_, read ? "read whole" : "read");
        return read ? std::optional<UserData>(std::move(record)) : std::nullopt;
    }
    if (read) {
        engine::Debug::LogWarning(
            "the saved game ({}) was read in part (see above); the original was kept as {}", key_,
            aside);
        return record;
    }
    // Safe in its own file now: the store forgets it, so later launches do not copy it again.
    Store().DeleteKey(key_);
    Flush();
    engine::Debug::LogWarning(
        "the saved game ({}) could not be read; it was kept as {}; a new game record is used", key_,
        aside);
    return std::nullopt;
}

bool RecordStorage::Flush() {
    if (Store().Flush()) return true;
    NotWritten();
    return false;
}

void RecordStorage::Listen() {
    // The listener keeps a plain `this`, so StopListening has to run before this object goes away.
    Store().SetWriteListener([this](const engine::PreferenceStore::WriteDone& done) {
        // An older write's end says nothing of the file while a newer one is on its way.
        if (done.latest) LatestWriteEnded(done.written);
    });
}

void RecordStorage::StopListening() {
    Store().SetWriteListener(nullptr);
}

void RecordStorage::LatestWriteEnded(bool written) {
    if (written)
        storedTime_ = handedTime_;
    else
        NotWritten();
}

void RecordStorage::NotWritten() {
    live_.saveTimeStr = storedTime_;
    const std::string cause = SaveProblemText(Store().lastWriteProblem());
    // insert gives true only for a text not yet in the set. Causes are told apart by their
    // wording, so all problems that fall to the default text share one toast.
    if (toldProblems_.insert(cause).second) {
        engine::Debug::LogError("the saved game could not be written: {}",
                                Store().lastWriteError());
        Feedback::Toast("无法保存游戏：" + cause + "。可以继续玩，但进度不会保存。", 1);
    }
}

bool RecordStorage::Write(const UserData& data) {
    // Only the live record itself, compared by address, is held back; a copy is written at once.
    // Here true means postponed, not written, and several held writes become one.
    if (holdDepth_ > 0 && &data == &live_) {
        heldWrite_ = true;
        return true;
    }
    if (&data == &live_ && beforeLiveWrite_) beforeLiveWrite_();
    Store().SetWrittenString(key_, engine::ToJsonString(data));
    return Handed(data.saveTimeStr);
}

bool RecordStorage::WriteText(const std::string& json, const std::string& savedAt) {
    Store().SetString(key_, json);
    return Handed(savedAt);
}

bool RecordStorage::Handed(const std::string& savedAt) {
    // Set before Flush, so that when this write is reported done, the time copied to storedTime_
    // is the new one.
    handedTime_ = savedAt;
    hasGameToKeep_ = true;
    return Flush();
}

void RecordStorage::EndHold() {
    // With two holds open, the first EndHold brings the depth to 1 and returns; the second brings
    // it to 0 and writes. Write then no longer sees a hold.
    if (--holdDepth_ > 0 || !heldWrite_) return;
    heldWrite_ = false;
    Write(live_);
}

void RecordStorage::Delete() {
    Store().DeleteKey(key_);
    Flush();
    hasGameToKeep_ = false;
}

}  // namespace game
