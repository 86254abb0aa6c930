#pragma once

#include "engine/audio/Synth.h"

// The drawings behind ClipLibrary's names; each returns the finished sketch of one sound.
namespace game::clip_recipes {

// Effects (EffectRecipes.cpp).
engine::synth::Sketch SoftPop();
engine::synth::Sketch LowBuzz();
engine::synth::Sketch BellChime();
engine::synth::Sketch FallingPair();
engine::synth::Sketch BurntHiss();
engine::synth::Sketch DullThud();
engine::synth::Sketch WobblyFall();
engine::synth::Sketch Fanfare();
engine::synth::Sketch PleasantPair();
engine::synth::Sketch DingDong();
engine::synth::Sketch TiredSigh();
engine::synth::Sketch MutedBlip();
engine::synth::Sketch CatMeow();

// Seamless loops of the grill (GrillLoopRecipes.cpp); fire levels 0 (low) to 2 (high).
engine::synth::Sketch OilSizzle();
engine::synth::Sketch CoalCrackle(int fireLevel);

// Music loops (MusicRecipes.cpp).
engine::synth::Sketch StreetMarketMusic();
engine::synth::Sketch HolidayMusic();

}  // namespace game::clip_recipes
