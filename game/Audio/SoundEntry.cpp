/*
 * Loads sound entries from a catalogue file and range-checks their volumes, handing the list over
 * only when the whole file passes.
 */
#include "game/Audio/SoundEntry.h"

#include "game/Common/Catalogue.h"

namespace game {

bool ReadSoundEntries(const std::string& file, std::vector<SoundEntry>& entries,
                      std::string& error) {
    std::vector<SoundEntry> read;
    const CatalogueOptions options{"key", {"volume", "loop"}};
    if (!ReadCatalogue(file, read, error, options)) return false;
    for (std::size_t i = 0; i < read.size(); ++i) {
        // Written as a negated range test so that a NaN volume, which fails both comparisons, is
        // refused too.
        if (!(read[i].volume >= 0.0f && read[i].volume <= 1.0f)) {
            error = CatalogueEntryError(
                file, i, read[i].key,
                "volume " + std::to_string(read[i].volume) + " is outside 0..1");
            return false;
        }
    }
    entries = std::move(read);
    return true;
}

}  // namespace game
