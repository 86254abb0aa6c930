#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>

#include "game/Common/Player/UserData.h"

namespace game {

// The game record's place in the preference store: one key holding the record's JSON text.
// Text that cannot be read whole is kept aside before any write can destroy it; a write that
// fails tells the player once per cause why nothing is saved, and the live record's time of
// the last save goes back to that of the last write that worked.
class RecordStorage {
  public:
    // `live` is the record whose writes a hold keeps back.
    RecordStorage(std::string key, UserData& live);

    // The stored record; nullopt when there is none or it could not be read at all.
    std::optional<UserData> Read();
    // False when the write failed; a write of the live record during a hold is made when the
    // outermost hold ends.
    bool Write(const UserData& data);
    // Stores a record's JSON text as it is, byte for byte (`savedAt`: its saveTimeStr); false
    // when the write failed.
    bool WriteText(const std::string& json, const std::string& savedAt);
    void Delete();
    // Hands the store over to be written; false when it writes nothing.
    bool Flush();
    // From now on hears how the store's writes end (one storage at a time), until StopListening.
    void Listen();
    void StopListening();
    // Runs just before the live record is written (not while a hold keeps the write back), so
    // what it puts into the record is what the write keeps.
    void SetBeforeLiveWrite(std::function<void()> prepare) {
        beforeLiveWrite_ = std::move(prepare);
    }
    void HoldWrites() { ++holdDepth_; }
    void EndHold();
    // Whether this run has a game worth writing back: one was read at launch, made or saved.
    bool HasGameToKeep() const { return hasGameToKeep_; }
    void KeepReadGame() { hasGameToKeep_ = true; }

  private:
    // The store holds a record with time `savedAt`; it is written.
    bool Handed(const std::string& savedAt);
    // The latest write handed over has ended.
    void LatestWriteEnded(bool written);
    // The player is told why (once per cause) and the live record's time of the last save
    // is that of the last write that worked.
    void NotWritten();

    std::string key_;
    UserData& live_;
    std::string handedTime_;  // saveTimeStr of the record text the store holds now
    std::string storedTime_;  // and of the one the file holds, as far as known
    bool hasGameToKeep_ = false;
    int holdDepth_ = 0;
    bool heldWrite_ = false;
    std::function<void()> beforeLiveWrite_;
    // Why saving failed, each told to the player once.
    std::set<std::string> toldProblems_;
};

}  // namespace game
