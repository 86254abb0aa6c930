#include "game/Audio/ClipLibrary.h"

#include <functional>
#include <map>
#ifndef __EMSCRIPTEN__
#include <thread>
#endif

#include "engine/core/Debug.h"
#include "game/Audio/ClipRecipes.h"

namespace game {

namespace {

using engine::synth::Sketch;
namespace r = clip_recipes;

const std::map<std::string, std::function<Sketch()>>& Recipes() {
    static const std::map<std::string, std::function<Sketch()>> recipes{
        {"soft_pop", r::SoftPop},
        {"low_buzz", r::LowBuzz},
        {"bell_chime", r::BellChime},
        {"falling_pair", r::FallingPair},
        {"burnt_hiss", r::BurntHiss},
        {"dull_thud", r::DullThud},
        {"wobbly_fall", r::WobblyFall},
        {"fanfare", r::Fanfare},
        {"pleasant_pair", r::PleasantPair},
        {"ding_dong", r::DingDong},
        {"tired_sigh", r::TiredSigh},
        {"muted_blip", r::MutedBlip},
        {"cat_meow", r::CatMeow},
        {"oil_sizzle", r::OilSizzle},
        {"coal_crackle_low", [] { return r::CoalCrackle(0); }},
        {"coal_crackle_medium", [] { return r::CoalCrackle(1); }},
        {"coal_crackle_high", [] { return r::CoalCrackle(2); }},
        {"music_street_market", r::StreetMarketMusic},
        {"music_holiday", r::HolidayMusic},
    };
    return recipes;
}

#ifndef __EMSCRIPTEN__
// Made ahead in this order, the everyday music first; the holiday music only when it plays.
constexpr const char* kMadeAhead[] = {
    "music_street_market",
    "oil_sizzle",
    "coal_crackle_low",
    "coal_crackle_medium",
    "coal_crackle_high",
    "soft_pop",
    "low_buzz",
    "bell_chime",
    "falling_pair",
    "burnt_hiss",
    "dull_thud",
    "wobbly_fall",
    "fanfare",
    "pleasant_pair",
    "ding_dong",
    "tired_sigh",
    "muted_blip",
    "cat_meow",
};

// One worker that makes clips ahead of time; joined when the program ends.
class AheadMaker {
  public:
    ~AheadMaker() {
        if (worker_.joinable()) worker_.join();
    }
    void Start(std::vector<std::shared_ptr<const engine::AudioClip>> clips) {
        if (worker_.joinable()) return;
        worker_ = std::thread([clips = std::move(clips)] {
            for (const auto& clip : clips)
                clip->Prepare();
        });
    }

  private:
    std::thread worker_;
};
#endif

std::map<std::string, std::shared_ptr<const engine::AudioClip>>& Kept() {
    static std::map<std::string, std::shared_ptr<const engine::AudioClip>> kept;
    return kept;
}

// The holiday music plays on a few evenings: its 5 MB of samples are let go once no source
// holds them, and made again on the next holiday.
std::map<std::string, std::weak_ptr<const engine::AudioClip>>& HeldWhilePlaying() {
    static std::map<std::string, std::weak_ptr<const engine::AudioClip>> held;
    return held;
}

bool KeptForTheRun(const std::string& recipe) {
    return recipe != "music_holiday";
}

}  // namespace

bool ClipLibrary::Has(const std::string& recipe) {
    return Recipes().count(recipe) != 0;
}

std::shared_ptr<const engine::AudioClip> ClipLibrary::Get(const std::string& recipe) {
    if (auto it = Kept().find(recipe); it != Kept().end()) return it->second;
    if (auto it = HeldWhilePlaying().find(recipe); it != HeldWhilePlaying().end())
        if (auto clip = it->second.lock()) return clip;
    auto found = Recipes().find(recipe);
    if (found == Recipes().end()) {
        engine::Debug::LogError("ClipLibrary: no sound recipe named \"{}\"", recipe);
        return nullptr;
    }
    const std::function<Sketch()>& make = found->second;
    auto clip = engine::AudioClip::CreateLazy(recipe, [&make] { return make().ToFrames(); });
    if (KeptForTheRun(recipe))
        Kept().emplace(recipe, clip);
    else
        HeldWhilePlaying()[recipe] = clip;
    return clip;
}

void ClipLibrary::MakeAheadOfTime() {
#ifdef __EMSCRIPTEN__
    // The browser build has no threads: each clip is made when it first plays.
#else
    std::vector<std::shared_ptr<const engine::AudioClip>> clips;
    for (const char* recipe : kMadeAhead) {
        clips.push_back(Get(recipe));
        clips.back()->PromiseMade();
    }
    // After the recipes it reads, so it is joined before they are gone.
    static AheadMaker maker;
    maker.Start(std::move(clips));
#endif
}

std::vector<std::string> ClipLibrary::RecipeNames() {
    std::vector<std::string> names;
    for (const auto& [name, recipe] : Recipes())
        names.push_back(name);
    return names;
}

}  // namespace game
