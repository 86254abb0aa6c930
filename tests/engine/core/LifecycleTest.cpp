/*
 * Checks the order in which the world wakes, steps, draws and destroys its objects, mostly by
 * comparing a list of hook names with the expected one. Recorders append to the shared gEvents,
 * and a test clears it before the stretch it looks at. Awake and OnEnable run inside the call that
 * adds a component to an active object or first shows it, unless a BuildScope holds them back.
 * Start and Update wait for a frame, and destruction and scene loads wait for the frame's end.
 */
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"
#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "tests/engine/core/EngineFixture.h"

using namespace engine;

namespace {

// Outlives each test, so the fixture's SetUp clears it.
std::vector<std::string> gEvents;

class Recorder : public Behaviour {
  public:
    // Outside a build scope this is set only after Awake and OnEnable have been logged, so those
    // two still carry "r".
    std::string tag = "r";
    int setByBuilder = 0;
    // -1 means Awake has not run; 0 would mean it ran before the builder set its field.
    int seenInAwake = -1;

  protected:
    void Awake() override {
        seenInAwake = setByBuilder;
        gEvents.push_back(tag + ".Awake");
    }
    void OnEnable() override { gEvents.push_back(tag + ".OnEnable"); }
    void Start() override { gEvents.push_back(tag + ".Start"); }
    void Update() override { gEvents.push_back(tag + ".Update"); }
    void OnDisable() override { gEvents.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { gEvents.push_back(tag + ".OnDestroy"); }
};

class Store : public Service<Store> {
  protected:
    // Claiming in Awake makes the first Store to wake the Instance.
    void Awake() override { ClaimInstance(); }
};

class LifecycleTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        gEvents.clear();
    }
};

TEST_F(LifecycleTest, RunsHooksInOrderAndDestroysAtEndOfFrame) {
    GameObject* o = GameObject::Create("o");
    auto* r = o->AddComponent<Recorder>();
    EXPECT_EQ(gEvents, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    Frames(2);
    // Start and the first Update share a frame, so two frames give one Start and two Updates.
    EXPECT_EQ(gEvents, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update",
                                                 "r.Update"}));
    gEvents.clear();
    // Hiding and showing again repeats only OnDisable and OnEnable: no second Awake, and no Update
    // in the hidden frame.
    o->SetActive(false);
    Frames(1);
    o->SetActive(true);
    GameObject::Destroy(o);
    EXPECT_EQ(gEvents, (std::vector<std::string>{"r.OnDisable", "r.OnEnable"}));
    EXPECT_TRUE(r->isActiveAndEnabled());  // still there until the frame ends
    gEvents.clear();
    Frames(1);
    // An object waiting to be destroyed gets no further Update in its last frame.
    EXPECT_EQ(gEvents, (std::vector<std::string>{"r.OnDisable", "r.OnDestroy"}));
}

TEST_F(LifecycleTest, InactiveObjectWaitsForFirstActivationToAwake) {
    GameObject* parent = GameObject::Create("p");
    // The child stays active itself; an inactive parent is enough to hold back its Awake.
    parent->SetActive(false);
    GameObject* child = GameObject::Create("c", parent);
    child->AddComponent<Recorder>();
    Frames(1);
    EXPECT_TRUE(gEvents.empty());
    parent->SetActive(true);
    EXPECT_EQ(gEvents, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
}

TEST_F(LifecycleTest, BuildScopeLetsBuilderSetFieldsBeforeAwake) {
    Recorder* r = nullptr;
    {
        BuildScope scope;
        r = GameObject::Create("o")->AddComponent<Recorder>();
        r->setByBuilder = 7;
        // The hooks run when the scope closes, so Awake sees 7 and not the default 0.
        EXPECT_TRUE(gEvents.empty());
    }
    EXPECT_EQ(r->seenInAwake, 7);
}

TEST_F(LifecycleTest, SceneLoadHappensAtEndOfFrameAndKeepsSurvivors) {
    SceneManager::Register("A",
                           [] { GameObject::Create("inA")->AddComponent<Recorder>()->tag = "a"; });
    // The tag is set after AddComponent, yet "b.Awake" is expected below: a scene's builder runs
    // with the hooks held back until it is done.
    SceneManager::Register("B",
                           [] { GameObject::Create("inB")->AddComponent<Recorder>()->tag = "b"; });
    Engine::LoadFirstScene("A");
    GameObject* keeper = GameObject::Create("keeper");
    keeper->AddComponent<Recorder>()->tag = "k";
    GameObject::DontDestroyOnLoad(keeper);
    // Only asks for the load; scene A stays active and gets one more full frame.
    SceneManager::LoadScene("B");
    EXPECT_EQ(SceneManager::ActiveSceneName(), "A");
    gEvents.clear();
    Frames(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "B");
    // The keeper was made after A's object but its hooks come first, and both Starts come before
    // either Update. B's object wakes at the end of this frame and gets its Start in the next.
    EXPECT_EQ(gEvents,
              (std::vector<std::string>{"k.Start", "a.Start", "k.Update", "a.Update", "a.OnDisable",
                                        "a.OnDestroy", "b.Awake", "b.OnEnable"}));
    gEvents.clear();
    Frames(1);
    EXPECT_EQ(gEvents, (std::vector<std::string>{"b.Start", "k.Update", "b.Update"}));
}

TEST_F(LifecycleTest, FirstServiceWinsAndLaterOnesDestroyThemselves) {
    SceneManager::Register("S", [] {});
    Store* first = GameObject::Create("first")->AddComponent<Store>();
    GameObject* second = GameObject::Create("second");
    second->AddComponent<Store>();
    EXPECT_EQ(Store::Instance, first);
    Frames(1);
    EXPECT_EQ(Store::Instance, first);
    // An empty scene, and the test never calls DontDestroyOnLoad for the Store, so it is being the
    // service that carries it over the load.
    SceneManager::LoadScene("S");
    Frames(1);
    EXPECT_EQ(Store::Instance, first);  // survived the load
    Engine::Reset();
    EXPECT_EQ(Store::Instance, nullptr);
}

TEST_F(LifecycleTest, SiblingOrderAndPaths) {
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("a", root);
    GameObject* b = GameObject::Create("b", root);
    GameObject::Create("leaf", b);
    b->SetAsFirstSibling();
    EXPECT_EQ(root->child(0), b);
    EXPECT_EQ(a->GetSiblingIndex(), 1);
    EXPECT_EQ(root->FindPath("b/leaf")->name(), "leaf");
    EXPECT_EQ(root->FindPath("a/leaf"), nullptr);
    // The leaf moves along with b, and root is left with a as its one direct child.
    b->SetParent(a);
    EXPECT_EQ(root->childCount(), 1u);
    EXPECT_EQ(root->FindPath("a/b/leaf")->name(), "leaf");
    a->SetParent(b);  // a cycle is refused
    EXPECT_EQ(a->parent(), root);
}

// Lookups are remembered per type, a miss too: a component added later must still be found,
// by its own type and by a base.
TEST_F(LifecycleTest, ComponentsAddedAfterALookupAreFound) {
    GameObject* object = GameObject::Create("o");
    // These two misses are remembered; AddComponent must make the object forget them, or the Store
    // below would not be found as a Behaviour.
    EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(object->GetComponent<Behaviour>(), nullptr);
    Store* store = object->AddComponent<Store>();
    EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(object->GetComponent<Behaviour>(), store);
    Recorder* recorder = object->AddComponent<Recorder>();
    EXPECT_EQ(object->GetComponent<Recorder>(), recorder);
    EXPECT_EQ(object->GetComponent<Behaviour>(), store);  // the first one that fits
    EXPECT_EQ(object->GetComponent<Store>(), store);
}

}  // namespace

// Pauses the world on its second step.
class Pauser : public Behaviour {
  protected:
    void Update() override {
        // Counts steps, not frames, so it can pause the world in the middle of a fast-forwarded
        // frame.
        if (++updates_ == 2) Time::SetTimeScale(0.0f);
    }

  private:
    int updates_ = 0;
};

// A fast-forwarded frame is whole steps, each a frame's time: input before the first, drawing
// after the last; a step that pauses the world ends the frame.
TEST_F(LifecycleTest, AFastForwardedFrameRunsWholeStepsUntilPaused) {
    Engine::SetInputPhase([] { gEvents.push_back("input"); });
    Engine::SetRenderPhase([] { gEvents.push_back("render"); });
    GameObject* o = GameObject::Create("o");
    o->AddComponent<Recorder>();
    // A frame at normal speed gets Start out of the way, so that the list below holds Updates
    // only.
    Frames(1);
    gEvents.clear();

    Time::SetStepsPerFrame(3);
    Frames(1);
    EXPECT_EQ(gEvents,
              (std::vector<std::string>{"input", "r.Update", "r.Update", "r.Update", "render"}));
    // Steps are counted, not drawn frames: 1 before and 3 now make 4, and the time is 4/60 s,
    // while deltaTime stays a single step's 1/60 s.
    EXPECT_EQ(Time::frameCount(), 4);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 60.0f);
    EXPECT_NEAR(Time::time(), 4.0 / 60.0, 1e-6);

    gEvents.clear();
    o->AddComponent<Pauser>();
    Frames(1);
    // The Pauser stops the world in the second of three steps: the third is left out, but the
    // frame is still drawn.
    EXPECT_EQ(gEvents, (std::vector<std::string>{"input", "r.Update", "r.Update", "render"}));
    // Both phases write to gEvents, so they are taken off before another test runs frames.
    Engine::SetInputPhase(nullptr);
    Engine::SetRenderPhase(nullptr);
}
