#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>

#include "game/Common/Player/UserData.h"

namespace game {

// The game record's place in the preference store: one key holding the record's JSON text.
// Text that cannot be read whole is kept aside before any write can destroy it; a write that
// fails tells the player once per cause why nothing is saved.
class RecordStorage {
  public:
    // `live` is the record whose writes a hold keeps back.
    RecordStorage(std::string key, const UserData& live);

    // The stored record; nullopt when there is none or it could not be read at all.
    std::optional<UserData> Read();
    // False when the write failed; a write of the live record during a hold is made when the
    // outermost hold ends.
    bool Write(const UserData& data);
    void Delete();
    // Writes the store; when it cannot, the player is told once per cause why nothing is saved.
    bool Flush();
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
    std::string key_;
    const UserData& live_;
    bool hasGameToKeep_ = false;
    int holdDepth_ = 0;
    bool heldWrite_ = false;
    std::function<void()> beforeLiveWrite_;
    // Why saving failed, each told to the player once.
    std::set<std::string> toldProblems_;
};

}  // namespace game
