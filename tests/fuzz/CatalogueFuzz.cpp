// One catalogue file of data/: the input's first line names it, the rest is its content. The
// catalogues either load or stop the start with one message; a broken file never crashes.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Debug.h"
#include "engine/data/AssetRegistry.h"
#include "engine/data/AtomicFile.h"
#include "game/Root/Catalogues.h"
#include "tests/fuzz/FuzzFolder.h"

namespace fs = std::filesystem;

namespace {

// A copy of the shipped data/ beside a link to the shipped art, so one file can be replaced.
std::string PrepareAssets() {
    const std::string root = fuzz::ScratchFolder();
    fs::copy(NG_SOURCE_DIR "/assets/data", root + "/data", fs::copy_options::recursive);
    fs::create_directory_symlink(NG_SOURCE_DIR "/assets/art", root + "/art");
    engine::AssetRegistry::Instance().SetAssetFolder(root);
    engine::Debug::SetConsoleEnabled(false);
    return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string root = PrepareAssets();
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t newline = input.find('\n');
    if (newline == std::string::npos) return 0;
    const std::string name = input.substr(0, newline);
    if (name.empty() || name.find('/') != std::string::npos || name[0] == '.') return 0;
    const std::string path = root + "/data/" + name;
    const std::optional<std::string> shipped = engine::ReadWholeFile(path);
    if (!shipped) return 0;

    // The other files are the shipped ones, so the reading reaches this file's reader.
    fuzz::WriteBytes(path, input.substr(newline + 1));
    std::string error;
    if (!game::LoadCatalogues(error) && error.empty()) std::abort();  // refused without a word
    fuzz::WriteBytes(path, *shipped);
    engine::Debug::TakeCaptured();
    return 0;
}
