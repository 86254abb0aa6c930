/*
 * Turns the sound catalogue into audio sources: entries are read and range-checked, their clip
 * names are looked up in ClipLibrary, and only then are objects built. Because LoadSoundCues
 * validates the whole file first, one bad entry means no objects at all rather than a partial set.
 */
#include "game/Audio/SoundRegistry.h"

#include "engine/core/Debug.h"
#include "game/Audio/ClipLibrary.h"
#include "game/Common/Catalogue.h"

namespace game {

bool CheckSoundClips(const std::string& file, const std::vector<SoundEntry>& entries,
                     std::string& error) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!ClipLibrary::Has(entries[i].clip)) {
            error = CatalogueEntryError(file, i, entries[i].key,
                                        "unknown clip \"" + entries[i].clip + "\"");
            return false;
        }
    }
    return true;
}

bool ReadSoundRegistry(const std::string& file, std::vector<SoundEntry>& entries,
                       std::string& error) {
    // Read into a local list so that the caller's entries stay untouched when either check fails.
    std::vector<SoundEntry> read;
    if (!ReadSoundEntries(file, read, error) || !CheckSoundClips(file, read, error)) return false;
    entries = std::move(read);
    return true;
}

std::vector<AudioCueData> LoadSoundCues(const std::string& file, engine::GameObject* parent) {
    std::vector<SoundEntry> entries;
    std::string error;
    if (!ReadSoundRegistry(file, entries, error)) {
        engine::Debug::LogError("{}; the game plays no sound effects", error);
        return {};
    }
    std::vector<AudioCueData> cues;
    cues.reserve(entries.size());
    for (const SoundEntry& entry : entries) {
        auto* object = engine::GameObject::Create(entry.key, parent);
        auto* source = object->AddComponent<engine::AudioSource>();
        // Get's result is dereferenced without a test: CheckSoundClips has already refused the
        // file if ClipLibrary lacks a clip name.
        source->SetClip(ClipLibrary::Get(entry.clip)->WithName(entry.key));
        source->SetVolume(entry.volume);
        source->SetLoop(entry.loop);
        cues.push_back({entry.key, source});
    }
    return cues;
}

}  // namespace game
