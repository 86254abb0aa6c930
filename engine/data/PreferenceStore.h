#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/data/Json.h"
#include "engine/data/WriterThread.h"

namespace engine {

// The key-value store of the game (strings, floats, ints), one file `prefs.json` in the data
// folder. Changes live in memory until Flush, which hands the text to a writer thread that
// replaces the file atomically, so the game's frames never wait for the disk.
class PreferenceStore {
  public:
    static constexpr const char* kFileName = "prefs.json";
    static PreferenceStore& Instance();

    // Why the latest write wrote nothing, in kinds the game can explain to the player.
    enum class WriteProblem {
        None,
        DiskFull,      // no space (or the file size limit) left
        ReadOnly,      // the folder or file may not be written
        Unreadable,    // a prefs.json that could not be read stays as it is, never overwritten
        NotKeptAside,  // what the game could not use could not be copied aside first
        Failed,        // any other failure of the write
    };

    // Reads the store of `folder`. Text that is not a store is moved aside as
    // prefs.json.unreadable-<time> and the store starts empty; a prefs.json that cannot be
    // read at all (no permission, a folder, a device) is left untouched and the store refuses
    // every write until the next Open.
    void Open(const std::string& folder);
    // Forgets everything in memory and detaches from any folder (tests).
    void Close();
    const std::string& folder() const { return folder_; }

    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    float GetFloat(const std::string& key, float fallback = 0.0f) const;
    int GetInt(const std::string& key, int fallback = 0) const;
    void SetString(const std::string& key, std::string value);
    // The same for a text given as its JSON string (quoted and escaped as AppendJsonString
    // writes it), which is kept so: a long text is not escaped again by every Flush.
    void SetWrittenString(const std::string& key, std::string written);
    void SetFloat(const std::string& key, float value);
    void SetInt(const std::string& key, int value);
    // True when `key` holds a text; false for any other value or none.
    bool HoldsString(const std::string& key) const;
    // The opened file repeated a key; only the last of each was taken in.
    bool openedWithRepeatedKeys() const { return repeatedKeys_; }

    // Hands the store over to be written and returns at once; false when nothing will be
    // written (no folder, or writes refused), with the problem in lastWriteProblem() and the
    // reason in lastWriteError(). How the write itself ends is known once it is collected.
    bool Flush();
    // Takes in how the writes done since the last look ended, without waiting: the problems
    // above then tell of the latest, and the listener hears of it. Called once a frame.
    void CollectWrites();
    // Waits for every write handed over, then collects them: true when the file holds the last
    // Flush. Opening another folder, closing and quitting wait so too.
    bool WaitForWrites();
    WriteProblem lastWriteProblem() const { return problem_; }
    const std::string& lastWriteError() const { return error_; }

    // How a write ended, told on the thread that collects it.
    struct WriteDone {
        bool written = false;  // the file holds what was handed over (else the old file stays)
        bool latest = false;   // no Flush was handed over after it
    };
    using WriteListener = std::function<void(const WriteDone&)>;
    // One listener at a time; an empty one hears nothing.
    void SetWriteListener(WriteListener listener) { listener_ = std::move(listener); }
    // From now until the next Open every Flush fails with `problem`: a file the game could not
    // keep safe must not be written over.
    void RefuseWrites(WriteProblem problem, const std::string& why);

    // Saves text the game could not use beside the store, as <name>.unreadable-<time>, so a
    // later write never destroys it. Returns the path written, or "" on failure.
    std::string KeepAside(const std::string& name, const std::string& text);
    // Keeps the file as it was when opened aside (prefs.json.unreadable-<time>), once per Open:
    // the path of the copy, or "" when it could not be written.
    std::string KeepOpenedFileAside();

  private:
    void Fail(WriteProblem problem, const std::string& why);

    std::string folder_;
    OrderedJson values_ = OrderedJson::object();
    // Texts kept as their JSON strings; values_ holds "" in their place.
    WrittenMembers writtenStrings_;
    std::string written_;  // storage for the next Flush's text, handed back by the writer
    std::string openedBytes_;
    std::string openedCopy_;
    bool repeatedKeys_ = false;
    WriteProblem refusal_ = WriteProblem::None;
    std::string refusalWhy_;
    WriteProblem problem_ = WriteProblem::None;
    std::string error_;
    WriteListener listener_;
    std::uint64_t lastHandedOver_ = 0;
    WriterThread writer_;
};

}  // namespace engine
