#pragma once

#include <string>

#include "engine/data/Json.h"

namespace engine {

// The key-value store of the game (strings, floats, ints), one file `prefs.json` in the data
// folder. Changes live in memory until Flush, which replaces the file atomically.
class PreferenceStore {
  public:
    static constexpr const char* kFileName = "prefs.json";
    static PreferenceStore& Instance();

    // Reads the store of `folder`. A file that cannot be read as a store is kept aside as
    // prefs.json.unreadable-<time> and the store starts empty.
    void Open(const std::string& folder);
    // Forgets everything in memory and detaches from any folder (tests).
    void Close();
    const std::string& folder() const { return folder_; }

    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    float GetFloat(const std::string& key, float fallback = 0.0f) const;
    int GetInt(const std::string& key, int fallback = 0) const;
    void SetString(const std::string& key, const std::string& value);
    void SetFloat(const std::string& key, float value);
    void SetInt(const std::string& key, int value);

    // Writes the store to disk; false when it could not (the old file stays).
    bool Flush();
    // Saves text the game could not use beside the store, as <name>.unreadable-<time>, so a
    // later write never destroys it. Returns the path written, or "" on failure.
    std::string KeepAside(const std::string& name, const std::string& text);

  private:
    std::string folder_;
    OrderedJson values_ = OrderedJson::object();
};

}  // namespace engine
