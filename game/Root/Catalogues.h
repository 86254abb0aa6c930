#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/Audio/SoundEntry.h"
#include "game/BBQ/Cusumer/CustomerTuning.h"
#include "game/BBQ/Cusumer/Remark/ReviewData.h"
#include "game/BBQ/Fire/FireTuning.h"
#include "game/BBQ/Season/SeasonItem.h"
#include "game/Common/Player/GoodsItem.h"
#include "game/Common/Player/Records.h"
#include "game/Common/RedeemCode/RedeemCodeData.h"
#include "game/Common/SceneTransition/SceneTransitionConfig.h"
#include "game/Common/Setting/SettingConfig.h"
#include "game/Common/Support/ContactDatabase.h"
#include "game/Dialog/StoryCatalogue.h"
#include "game/Food/FoodItem.h"
#include "game/Home/Phone/PhoneProductData.h"
#include "game/Home/Task/TaskData.h"
#include "game/Market/MarketCatalogue.h"

namespace game {

// Every file of assets/data/, read and checked once before the first scene; the services read
// their own by const reference through its LoadedCatalogue slot (game/Common/LoadedCatalogue.h)
// and keep no copy of their own file; the scenes read the whole through GameCatalogues().
//
// A new catalogue joins in four steps: a field here named after its file; its strict reader
// (game/Common/Catalogue.h's ReadCatalogue, a bad entry named with its file) called in
// ReadEveryFile of Catalogues.cpp; its cross checks against the fields already read in
// CheckReferences there (every name it uses exists elsewhere); and its slot pointed at the
// field in PointSlots there. Tests get the shipped value through the same LoadCatalogues
// (tests/game/Common/CatalogueFixture.h).
struct Catalogues {
    std::vector<GoodsItem> goods;                      // goods.json
    std::vector<FoodItem> foods;                       // foods.json
    std::vector<std::shared_ptr<SeasonItem>> seasons;  // seasons.json
    std::vector<SoundEntry> sounds;                    // sounds.json (clips: CheckSoundClips)
    std::vector<GoodReviewData> goodReviews;           // reviews.json, entries without issue
    std::vector<BadReviewData> badReviews;             // reviews.json, entries with an issue
    CustomerTuning customers;                          // customers.json
    FireTuning fire;                                   // fire.json
    ContactDatabase contacts;                          // contacts.json
    std::vector<RedeemCodeData> redeemCodes;           // redeem_codes.json
    SettingConfig settings;                            // settings.json
    std::vector<PhoneProductData> phoneProducts;       // phone_products.json
    std::vector<TaskData> tasks;                       // tasks.json
    std::vector<AchievementData> achievements;         // achievements.json
    MarketCatalogue market;                            // market.json
    std::vector<SceneTransitionConfig> passages;       // passages.json
    std::vector<StoryData> stories;                    // stories.json
};

// Reads every file of the asset folder's data/ and checks them one by one and against each
// other. False with one message naming the file and the entry when any is broken; the value
// read before stays then.
bool LoadCatalogues(std::string& error);

// What LoadCatalogues read last. Before it ever succeeded: an empty value, and the missing
// catalogues are reported once as a programming error.
const Catalogues& GameCatalogues();

}  // namespace game
