// The preference file as found on disk: whatever it holds, opening never crashes, and after a
// write the original bytes still exist somewhere in the folder unless the store took them in.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Debug.h"
#include "engine/data/AtomicFile.h"
#include "engine/data/PreferenceStore.h"
#include "tests/fuzz/FuzzFolder.h"

namespace {

bool SomeFileHolds(const std::string& folder, const std::string& bytes) {
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (engine::ReadWholeFile(entry.path().string()) == bytes) return true;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::Debug::SetConsoleEnabled(false), true);
    (void)quiet;
    const std::string& folder = fuzz::ScratchFolder();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    fuzz::WriteBytes(folder + "/" + engine::PreferenceStore::kFileName, bytes);

    engine::PreferenceStore& store = engine::PreferenceStore::Instance();
    store.Open(folder);
    const std::string record = store.GetString("USER_DATA");
    const float volume = store.GetFloat("BGM_VOLUME", 0.5f);
    const int count = store.GetInt("N");
    store.SetInt("FUZZ", 1);
    const bool wrote = store.Flush() && store.WaitForWrites();

    store.Open(folder);
    if (wrote && (store.GetString("USER_DATA") != record ||
                  store.GetFloat("BGM_VOLUME", 0.5f) != volume || store.GetInt("N") != count))
        std::abort();  // a written store reads back as it was
    const bool tookItIn = wrote && store.HasKey("FUZZ");
    if (!tookItIn && !SomeFileHolds(folder, bytes)) std::abort();  // the player's file is gone
    store.Close();
    fuzz::EmptyFolder(folder);
    engine::Debug::TakeCaptured();
    return 0;
}
