// One catalogue file of data/: the input's first line names it, the rest is its content. The
// catalogues either load or stop the start with one message; a broken file never crashes.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Debug.h"
#include "engine/data/AssetRegistry.h"
#include "engine/data/AtomicFile.h"
#include "game/Audio/SoundRegistry.h"
#include "game/BBQ/Cusumer/CustomerTuning.h"
#include "game/BBQ/Cusumer/Remark/ReviewCatalogue.h"
#include "game/BBQ/Season/SeasonCatalogue.h"
#include "game/Common/Catalogue.h"
#include "game/Common/Catalogues.h"
#include "game/Common/RedeemCode/RedeemCodeData.h"
#include "game/Common/RedeemCode/RedeemCodeManager.h"
#include "game/Common/Setting/SettingConfig.h"
#include "game/Common/Support/ContactDatabase.h"
#include "game/Food/FoodCatalogue.h"
#include "game/Market/Goods/GoodsCatalogue.h"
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

// The file's own reader first, so each file's paths count apart; false with an empty message
// would be a refusal without a word.
bool ReadAlone(const std::string& name, const std::string& path, std::string& error) {
    using namespace game;
    if (name == "goods.json") {
        std::vector<GoodsItem> goods;
        return ReadGoodsCatalogue(goods, error);
    }
    if (name == "foods.json") {
        std::vector<FoodItem> foods;
        return ReadFoodCatalogue(foods, error);
    }
    if (name == "seasons.json") return ReadSeasonCatalogue(path, error).has_value();
    if (name == "sounds.json") {
        std::vector<SoundEntry> sounds;
        return ReadSoundRegistry(name, sounds, error);
    }
    if (name == "reviews.json") {
        std::vector<GoodReviewData> good;
        std::vector<BadReviewData> bad;
        return ReadReviewCatalogue(name, good, bad, error);
    }
    if (name == "customers.json") {
        CustomerTuning tuning;
        return ReadCustomerTuning(name, tuning, error);
    }
    if (name == "contacts.json") {
        ContactDatabase contacts;
        return ContactDatabase::Read(name, contacts, error);
    }
    if (name == "redeem_codes.json") {
        std::vector<RedeemCodeData> codes;
        return ReadCatalogue(RedeemCodeManager::kCodeFile, codes, error, {"code", {"message"}});
    }
    if (name == "settings.json") {
        SettingConfig::Read();
        return true;
    }
    return true;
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

    fuzz::WriteBytes(path, input.substr(newline + 1));
    std::string error;
    if (!ReadAlone(name, path, error) && error.empty()) std::abort();
    error.clear();
    if (!game::LoadCatalogues(error) && error.empty()) std::abort();
    fuzz::WriteBytes(path, *shipped);
    engine::Debug::TakeCaptured();
    return 0;
}
