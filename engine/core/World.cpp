/*
 * Keeps the object tree and drives its behaviours through one World. A change of components,
 * activity or parent goes through Refresh and Sync, which call Awake, OnEnable and OnDisable where
 * a behaviour's flags no longer match its place in the tree. Frame then runs Start, Update and the
 * routines, and only afterwards frees the queued objects and loads a requested scene. TreeChanged
 * marks the cached behaviour list as stale, so it has to follow a change of order or activity.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/Time.h"

namespace engine {

World& World::Get() {
    static World world;
    return world;
}

// Makes an unnamed scene on demand, so objects can be created before the first load. LoadNow later
// tears it down like any other active scene.
Scene& World::active() {
    if (!active_) active_ = std::make_unique<Scene>("");
    return *active_;
}

void World::Refresh(GameObject* object, bool recursive) {
    if (buildDepth_ > 0) {
        // Objects are listed one by one, children included through the recursion below, because
        // CloseBuildScope refreshes each without its subtree.
        deferred_.push_back(object);
    } else {
        // Indexed loops with the size read each round: a handler may add behaviours or children
        // meanwhile.
        for (std::size_t i = 0; i < object->behaviours().size(); ++i)
            Sync(object->behaviours()[i]);
    }
    if (recursive)
        for (std::size_t i = 0; i < object->childCount(); ++i)
            Refresh(object->child(i), true);
}

// Compares what the behaviour has been told with its present state and calls only the handlers
// that differ, so syncing it again without a change does nothing. Each flag is set before its
// handler runs; a handler that leads back here does not get called twice.
void World::Sync(Behaviour* b) {
    if (b->destroyed_) return;
    GameObject* go = b->gameObject();
    if (buildDepth_ > 0) {
        deferred_.push_back(go);
        return;
    }
    // Awake needs an active object but not an enabled behaviour; OnEnable below needs both.
    if (!b->awoken_ && go->activeInHierarchy()) {
        b->awoken_ = true;
        b->Awake();
    }
    // Computed after Awake, which may have deactivated or destroyed the object. A duplicate
    // service that destroys itself in Awake thus never gets OnEnable.
    const bool shown =
        b->awoken_ && go->activeInHierarchy() && b->enabled_ && !go->pendingDestroy();
    if (shown && !b->enabledCalled_) {
        b->enabledCalled_ = true;
        b->OnEnable();
    } else if (!shown && b->enabledCalled_) {
        b->enabledCalled_ = false;
        b->OnDisable();
        b->StopAllCoroutines();
    }
}

void World::CloseBuildScope() {
    if (--buildDepth_ > 0) return;
    // Awake of one object may build more objects; walk the growing list by index.
    for (std::size_t i = 0; i < deferred_.size(); ++i) {
        // The same object can be listed several times, once per behaviour added; the later
        // refreshes find nothing left to do. IsLive drops objects freed since they were listed.
        GameObject* o = deferred_[i];
        if (IsLive(o)) Refresh(o, false);
    }
    deferred_.clear();
}

// Null, freed and already marked objects are ignored. Destroying a parent and then its child
// queues only the parent, since marking covers the subtree; child first and then parent queues
// both.
void World::QueueDestroy(GameObject* object) {
    if (!object || !IsLive(object) || object->pendingDestroy()) return;
    object->MarkDestroyed();
    destroyQueue_.push_back(object);
}

// Ends the behaviours of a subtree, parents before children, without freeing anything, so
// OnDestroy can still reach the other objects being torn down. A behaviour that never awoke gets
// no OnDestroy.
void World::Teardown(GameObject* object) {
    for (Behaviour* b : object->behaviours()) {
        if (b->destroyed_) continue;
        if (b->enabledCalled_) {
            b->enabledCalled_ = false;
            b->OnDisable();
        }
        b->StopAllCoroutines();
        // Set before OnDestroy so that a Sync or a second Teardown started from it passes this
        // behaviour by.
        b->destroyed_ = true;
        if (b->awoken_) b->OnDestroy();
    }
    for (std::size_t i = 0; i < object->childCount(); ++i)
        Teardown(object->child(i));
}

void World::FreeNow(GameObject* object) {
    Teardown(object);
    // Looked up after Teardown, because its handlers may have moved the object to another list.
    auto& list = object->siblings();
    auto it = std::find_if(list.begin(), list.end(),
                           [object](const auto& p) { return p.get() == object; });
    if (it != list.end()) list.erase(it);  // frees the subtree
}

void World::ProcessDestroys() {
    // OnDestroy may destroy more; an object freed with an ancestor is no longer live. The two
    // lists trade their storage, so destroying allocates nothing once they have grown.
    while (!destroyQueue_.empty()) {
        // Objects queued by the handlers land in the emptied destroyQueue_ and are taken in the
        // next round, so the list being walked does not grow.
        destroying_.swap(destroyQueue_);
        for (GameObject* o : destroying_)
            if (IsLive(o)) FreeNow(o);
        destroying_.clear();
    }
}

// Appends parents before children and siblings in their order. Testing activeSelf is enough when
// starting from a root, as the walk stops at the first inactive ancestor.
void World::Collect(GameObject* object, std::vector<Behaviour*>& out, bool activeOnly) {
    if (activeOnly && !object->activeSelf()) return;
    out.insert(out.end(), object->behaviours().begin(), object->behaviours().end());
    for (std::size_t i = 0; i < object->childCount(); ++i)
        Collect(object->child(i), out, activeOnly);
}

const std::vector<Behaviour*>& World::Shown(std::vector<Behaviour*>& scratch) {
    // Survivors (the services) first, so a scene's views start and update on fresh state.
    auto collect = [this](std::vector<Behaviour*>& out) {
        out.clear();
        ForEachRootServicesFirst([&](GameObject* root) { Collect(root, out, true); });
    };
    // A frame run from inside another one fills its own list: refilling shown_ would change it
    // under the outer frame's loop.
    if (framesRunning_ > 1) {
        collect(scratch);
        return scratch;
    }
    // Rebuilt only here, so changes to the tree made by a Start or Update leave the list being
    // walked as it is.
    if (shownVersion_ != treeVersion_) {
        collect(shown_);
        shownVersion_ = treeVersion_;
    }
    return shown_;
}

void World::ForEachRoot(const std::function<void(GameObject*)>& visit) {
    Scene& scene = active();
    for (std::size_t i = 0; i < scene.rootCount(); ++i)
        visit(scene.root(i));
    for (std::size_t i = 0; i < persistent_.rootCount(); ++i)
        visit(persistent_.root(i));
}

void World::ForEachRootServicesFirst(const std::function<void(GameObject*)>& visit) {
    for (std::size_t i = 0; i < persistent_.rootCount(); ++i)
        visit(persistent_.root(i));
    Scene& scene = active();
    for (std::size_t i = 0; i < scene.rootCount(); ++i)
        visit(scene.root(i));
}

// Collects first and visits afterwards, so a visit may change the tree. Disabled behaviours and
// those on inactive objects are visited too, provided they have awoken.
void World::ForEachBehaviour(const std::function<void(Behaviour*)>& visit) {
    std::vector<Behaviour*> all;
    ForEachRoot([&](GameObject* root) { Collect(root, all, false); });
    for (Behaviour* b : all)
        if (b->awoken_ && !b->destroyed_) visit(b);
}

namespace {
// Read again after each step: a step may pause the world or change its pace.
int StepsThisFrame() {
    return Time::timeScale() > 0.0f ? Time::stepsPerFrame() : 1;
}
}  // namespace

// With three steps, each one advances the time by the full rawSeconds; input runs before the first
// and drawing after the third, while destroys and scene loads are handled at the end of every
// step.
void World::Frame(double rawSeconds) {
    for (int step = 0; step < StepsThisFrame(); ++step) {
        Time::Advance(rawSeconds);
        if (step == 0 && inputPhase) inputPhase();
        RunBehaviours();
        // Asked again after the updates: if the second of three steps pauses the world, the count
        // drops to 1, 2 >= 1 holds, and the frame is drawn now as the loop is about to end.
        if (step + 1 >= StepsThisFrame() && renderPhase) renderPhase();

        ProcessDestroys();
        if (pendingLoad) {
            // The request is copied and cleared before loading, so a LoadScene made by the new
            // scene's own code is kept for the end of the next step.
            std::string name = *pendingLoad;
            pendingLoad.reset();
            LoadNow(name);
        }
    }
}

void World::RunBehaviours() {
    ++framesRunning_;
    std::vector<Behaviour*> scratch;
    const std::vector<Behaviour*>* shown = &Shown(scratch);
    // Checked just before each call, since an earlier handler in the same pass may have disabled
    // or destroyed this behaviour.
    auto running = [](Behaviour* b) {
        return b->enabledCalled_ && !b->destroyed_ && !b->gameObject()->pendingDestroy();
    };
    // All pending Starts run before the first Update of the frame. A behaviour enabled too late
    // for this pass has started_ still false, so the Update pass skips it and it starts next
    // frame.
    for (Behaviour* b : *shown) {
        if (running(b) && !b->started_) {
            b->started_ = true;
            b->Start();
        }
    }
    for (Behaviour* b : *shown)
        if (running(b) && b->started_) b->Update();

    // Routines resume on the tree as the updates left it.
    shown = &Shown(scratch);
    // Enabled is not tested: disabling stops the routines already there, but one started on a
    // disabled behaviour of an active object still advances.
    for (Behaviour* b : *shown)
        if (!b->destroyed_ && !b->routines_.empty()) b->AdvanceRoutines();
    --framesRunning_;
}

void World::LoadNow(const std::string& name) {
    auto it = builders.find(name);
    // An unknown name leaves the current scene untouched.
    if (it == builders.end()) {
        Debug::LogError("no scene named \"{}\"", name);
        return;
    }
    // Every root is torn down before any is freed, so OnDestroy may use objects of other roots.
    // The persistent scene is not touched.
    if (active_) {
        for (std::size_t i = 0; i < active_->rootCount(); ++i)
            Teardown(active_->root(i));
        active_.reset();  // frees the old scene's objects
    }
    active_ = std::make_unique<Scene>(name);
    TreeChanged();
    // Holds back Awake until the function returns, when both the bootstrap and the builder have
    // finished.
    BuildScope scope;
    if (bootstrap) bootstrap();
    it->second();
}

void World::ResetAll() {
    // The queues hold plain pointers to objects that are about to be freed. Both scenes are then
    // torn down before either is released, so OnDestroy in one can reach the other.
    destroyQueue_.clear();
    deferred_.clear();
    buildDepth_ = 0;
    pendingLoad.reset();
    if (active_)
        for (std::size_t i = 0; i < active_->rootCount(); ++i)
            Teardown(active_->root(i));
    for (std::size_t i = 0; i < persistent_.rootCount(); ++i)
        Teardown(persistent_.root(i));
    active_.reset();
    persistent_.roots_.clear();
    TreeChanged();
    builders.clear();
    bootstrap = nullptr;
    inputPhase = nullptr;
    renderPhase = nullptr;
    quitRequested = false;
}

// ---- GameObject ----

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    World& w = World::Get();
    // Uses new because the constructor is private and out of reach of make_unique.
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
    GameObject* raw = owned.get();
    w.Register(raw);
    // The new object has no behaviours yet, so the list of shown ones stays right; Attach reports
    // the change when one is added.
    if (parent) {
        raw->parent_ = parent;
        parent->children_.push_back(std::move(owned));
    } else {
        raw->scene_ = &w.active();
        w.active().roots_.push_back(std::move(owned));
    }
    return raw;
}

GameObject::~GameObject() {
    // Children go first, while this object's components still exist for them. Their destructors
    // may have filled found_, so it is emptied before the components it points to are freed.
    children_.clear();
    found_.clear();
    components_.clear();
    found_.clear();  // a component's destructor may have asked again
    World::Get().Unregister(this);
}

void GameObject::Destroy(GameObject* object) {
    World::Get().QueueDestroy(object);
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    World& w = World::Get();
    // The whole tree moves, whichever of its objects was passed; if it is persistent already,
    // nothing happens.
    GameObject* top = object->root();
    Scene* from = top->scene_;
    if (!from || from == &w.persistent()) return;
    auto& roots = from->roots_;
    auto it =
        std::find_if(roots.begin(), roots.end(), [top](const auto& p) { return p.get() == top; });
    if (it == roots.end()) return;
    // Ownership is taken out before the erase, which would otherwise delete the object.
    std::unique_ptr<GameObject> owned = std::move(*it);
    roots.erase(it);
    top->scene_ = &w.persistent();
    w.persistent().roots_.push_back(std::move(owned));
    w.TreeChanged();
}

void GameObject::MarkDestroyed() {
    // Marks the whole subtree so that a behaviour needs to look only at its own object to know it
    // is going away.
    pendingDestroy_ = true;
    for (auto& c : children_)
        c->MarkDestroyed();
}

GameObject* GameObject::root() {
    GameObject* o = this;
    while (o->parent_)
        o = o->parent_;
    return o;
}

Scene* GameObject::scene() const {
    const GameObject* o = this;
    while (o->parent_)
        o = o->parent_;
    return o->scene_;
}

// The list that owns this object: the parent's children, or the scene's roots, where scene_ must
// be set.
std::vector<std::unique_ptr<GameObject>>& GameObject::siblings() {
    if (parent_) return parent_->children_;
    return scene_->roots_;
}

GameObject* GameObject::FindChild(const std::string& name) const {
    for (const auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

GameObject* GameObject::FindPath(const std::string& path) const {
    const GameObject* at = this;
    std::size_t begin = 0;
    // For "a/b", the first round looks up "a" (0 to 1) and the second "b" (2 to 3); begin is then
    // 4, past the size of 3, and the loop ends. A missing name makes `at` null and ends it early.
    while (at && begin <= path.size()) {
        const std::size_t end = std::min(path.find('/', begin), path.size());
        at = at->FindChild(path.substr(begin, end - begin));
        begin = end + 1;
    }
    return const_cast<GameObject*>(at);
}

void GameObject::SetParent(GameObject* parent) {
    if (parent == parent_) return;
    // Starts at the new parent itself, so making an object its own parent is refused too.
    for (GameObject* p = parent; p; p = p->parent_) {
        if (p == this) {
            Debug::LogError("cannot move {} below its own child", name_);
            return;
        }
    }
    // Read before parent_ changes, as scene() climbs through the parents. A child detached to null
    // thus becomes a root of the scene it was already in.
    Scene* scene = this->scene();
    auto& from = siblings();
    auto it =
        std::find_if(from.begin(), from.end(), [this](const auto& p) { return p.get() == this; });
    std::unique_ptr<GameObject> owned = std::move(*it);
    from.erase(it);
    parent_ = parent;
    if (parent) {
        scene_ = nullptr;
        parent->children_.push_back(std::move(owned));
    } else {
        scene_ = scene ? scene : &World::Get().active();
        scene_->roots_.push_back(std::move(owned));
    }
    World::Get().TreeChanged();
    // The new ancestors may be active where the old ones were not, or the reverse.
    World::Get().Refresh(this, true);
}

int GameObject::GetSiblingIndex() const {
    auto& list = const_cast<GameObject*>(this)->siblings();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    auto& list = siblings();
    const int from = GetSiblingIndex();
    // An index out of range goes to the nearest end: among three siblings, -5 becomes 0 and 9
    // becomes 2.
    const int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (from < 0 || from == to) return;
    std::unique_ptr<GameObject> owned = std::move(list[from]);
    list.erase(list.begin() + from);
    // The position counts in the shortened list, which gives exactly `to`: moving the first of [A,
    // B, C] to 2 leaves [B, C], and inserting at 2 gives [B, C, A].
    list.insert(list.begin() + to, std::move(owned));
    World::Get().TreeChanged();
}

void GameObject::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(siblings().size()) - 1);
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    World::Get().TreeChanged();
    // A descendant that is inactive by itself, or below another inactive object, stays as it was.
    World::Get().Refresh(this, true);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    // Set before Sync, because Awake may ask for the object. Outside a build scope Awake runs
    // here, before AddComponent returns, so values set on the returned pointer come too late for
    // it.
    component->gameObject_ = this;
    Component* raw = component.get();
    components_.push_back(std::move(component));
    // A remembered "none" may be wrong now that there is one more component.
    found_.clear();
    if (auto* b = dynamic_cast<Behaviour*>(raw)) {
        behaviours_.push_back(b);
        World::Get().TreeChanged();
        World::Get().Sync(b);
    }
}

// ---- Behaviour ----

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    World::Get().Sync(this);
}

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
    if (destroyed_ || !gameObject() || !gameObject()->activeInHierarchy()) {
        Debug::LogWarning("a routine cannot start on the inactive object {}",
                          gameObject() ? gameObject()->name() : std::string("?"));
        return {};
    }
    // Ids are shared by all behaviours. The slot is found again by id after Begin, since the
    // routine's first segment may start others and make the vector move its slots.
    static unsigned long long nextId = 1;
    const unsigned long long id = nextId++;
    routines_.push_back({id, std::move(routine)});
    // While the depth is above zero, stopping only marks slots, so a routine that stops itself
    // does not destroy the coroutine it is running in.
    ++runningDepth_;
    routines_.back().routine.Begin();
    --runningDepth_;
    auto it = std::find_if(routines_.begin(), routines_.end(),
                           [id](const Slot& s) { return s.id == id; });
    // A routine that ended without waiting is dropped at once, and IsRunning is false for its
    // handle.
    if (it != routines_.end() && it->routine.Done()) it->stopped = true;
    if (runningDepth_ == 0) std::erase_if(routines_, [](const Slot& s) { return s.stopped; });
    return RoutineHandle{id};
}

void Behaviour::StopCoroutine(RoutineHandle handle) {
    for (Slot& s : routines_)
        if (s.id == handle.id) s.stopped = true;
    if (runningDepth_ == 0) std::erase_if(routines_, [](const Slot& s) { return s.stopped; });
}

// From inside a running routine this only marks the slots; the outermost StartCoroutine or
// AdvanceRoutines removes them once it is done.
void Behaviour::StopAllCoroutines() {
    for (Slot& s : routines_)
        s.stopped = true;
    if (runningDepth_ == 0) routines_.clear();
}

bool Behaviour::IsRunning(RoutineHandle handle) const {
    return std::any_of(routines_.begin(), routines_.end(),
                       [&](const Slot& s) { return s.id == handle.id && !s.stopped; });
}

std::size_t Behaviour::runningRoutineCount() const {
    return std::count_if(routines_.begin(), routines_.end(),
                         [](const Slot& s) { return !s.stopped; });
}

void Behaviour::AdvanceRoutines() {
    // While running, slots are only appended and marked stopped, never removed: the first
    // `count` stay where they are, and the ones started meanwhile wait for the next frame.
    const std::size_t count = routines_.size();
    ++runningDepth_;
    for (std::size_t i = 0; i < count; ++i) {
        // A routine advanced earlier in this loop may have stopped this one.
        if (routines_[i].stopped) continue;
        const bool done = routines_[i].routine.Advance();
        if (done) routines_[i].stopped = true;  // indexed again: the list may have grown
    }
    --runningDepth_;
    if (runningDepth_ == 0) std::erase_if(routines_, [](const Slot& s) { return s.stopped; });
}

// ---- SceneManager, BuildScope, Engine ----

void SceneManager::Register(const std::string& name, Builder builder) {
    World::Get().builders[name] = std::move(builder);
}

bool SceneManager::HasScene(const std::string& name) {
    return World::Get().builders.count(name) != 0;
}

void SceneManager::LoadScene(const std::string& name) {
    // Refusing an unknown name here keeps an earlier valid request of the same frame.
    if (!HasScene(name)) {
        Debug::LogError("no scene named \"{}\"", name);
        return;
    }
    World::Get().pendingLoad = name;
}

bool SceneManager::LoadPending() {
    return World::Get().pendingLoad.has_value();
}

std::string SceneManager::ActiveSceneName() {
    return World::Get().active().name();
}

void SceneManager::SetBootstrap(std::function<void()> bootstrap) {
    World::Get().bootstrap = std::move(bootstrap);
}

BuildScope::BuildScope() {
    World::Get().OpenBuildScope();
}
BuildScope::~BuildScope() {
    World::Get().CloseBuildScope();
}

void Engine::Step(double rawSeconds) {
    World::Get().Frame(rawSeconds);
}
void Engine::LoadFirstScene(const std::string& name) {
    // Loads at once, unlike LoadScene, which waits for the end of the frame.
    World::Get().LoadNow(name);
}
void Engine::SetInputPhase(std::function<void()> phase) {
    World::Get().inputPhase = std::move(phase);
}
void Engine::SetRenderPhase(std::function<void()> phase) {
    World::Get().renderPhase = std::move(phase);
}

void Engine::NotifyApplicationQuit() {
    World::Get().ForEachBehaviour([](Behaviour* b) { b->OnApplicationQuit(); });
}

void Engine::NotifyApplicationPause(bool paused) {
    World::Get().ForEachBehaviour([paused](Behaviour* b) { b->OnApplicationPause(paused); });
}

void Engine::RequestQuit() {
    // Only raises a flag; the frame in progress still runs to its end.
    World::Get().quitRequested = true;
}
bool Engine::QuitRequested() {
    return World::Get().quitRequested;
}
void Engine::Reset() {
    World::Get().ResetAll();
    ResetRegistry::RunAll();
}

void Engine::ForEachRoot(const std::function<void(GameObject*)>& visit) {
    World::Get().ForEachRoot(visit);
}

}  // namespace engine
