#include "game/Audio/SoundRegistry.h"

#include "engine/core/Debug.h"
#include "game/Audio/ClipLibrary.h"
#include "game/Common/Catalogue.h"

namespace game {

namespace {
std::string CheckEntry(const SoundEntry& entry) {
    if (!ClipLibrary::Has(entry.clip)) return "unknown clip \"" + entry.clip + "\"";
    if (!(entry.volume >= 0.0f && entry.volume <= 1.0f))
        return "volume " + std::to_string(entry.volume) + " is outside 0..1";
    return "";
}
}  // namespace

bool ReadSoundRegistry(const std::string& file, std::vector<SoundEntry>& entries,
                       std::string& error) {
    std::vector<SoundEntry> read;
    const CatalogueOptions options{"key", {"volume", "loop"}};
    if (!ReadCatalogue(file, read, error, options)) return false;
    for (std::size_t i = 0; i < read.size(); ++i) {
        if (const std::string problem = CheckEntry(read[i]); !problem.empty()) {
            error = CatalogueEntryError(file, i, read[i].key, problem);
            return false;
        }
    }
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
        source->SetClip(ClipLibrary::Get(entry.clip)->WithName(entry.key));
        source->SetVolume(entry.volume);
        source->SetLoop(entry.loop);
        cues.push_back({entry.key, source});
    }
    return cues;
}

}  // namespace game
