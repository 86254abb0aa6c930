/*
 * Registers three callbacks and creates one object whose component reports its destruction, then
 * has Engine::Reset run them so that each appends to a shared list that shows the order.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ResetRegistry.h"
#include "tests/engine/core/EngineFixture.h"

using namespace engine;

namespace {

class Recorder : public Behaviour {
  public:
    static inline std::vector<std::string>* ran = nullptr;
    void OnDestroy() override { ran->push_back("object"); }
};

// The world goes first, then the engine's stage, then the game's, each by name whatever the
// order of registration.
TEST_F(EngineTest, TheWorldGoesFirstThenEachStageInTheOrderOfItsNames) {
    // Static, because lambdas without a capture can name it and the entries are still registered
    // after the reset. Clearing it lets a repeated run start empty.
    static std::vector<std::string> ran;
    ran.clear();
    Recorder::ran = &ran;
    ResetRegistry::Add(ResetStage::Game, "test b", [] { ran.push_back("game b"); });
    ResetRegistry::Add(ResetStage::Game, "test a", [] { ran.push_back("game a"); });
    ResetRegistry::Add(ResetStage::Engine, "test z", [] { ran.push_back("engine z"); });
    GameObject::Create("recorder")->AddComponent<Recorder>();

    Engine::Reset();
    EXPECT_EQ(ran, (std::vector<std::string>{"object", "engine z", "game a", "game b"}));
    EXPECT_EQ(ResetRegistry::Names().back(), "test b");
}

}  // namespace
