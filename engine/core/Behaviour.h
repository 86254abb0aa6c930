#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace engine {

struct RoutineHandle {
    unsigned long long id = 0;
    explicit operator bool() const { return id != 0; }
};

// A component with a lifecycle driven by the frame loop:
//   Awake      once, when created (first activation when created inactive)
//   OnEnable   each time it becomes active in the hierarchy and enabled ("when shown")
//   Start      once, before its first Update
//   Update     every frame while active and enabled; scaled time in Time::deltaTime
//   OnDisable  when it stops being active ("when hidden"); its routines stop
//   OnDestroy  when its object is destroyed (only if Awake ran)
// OnApplicationQuit and OnApplicationPause(true/false) come from the platform layer.
class Behaviour : public Component {
  public:
    ~Behaviour() override = default;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const { return enabledCalled_; }

    // Runs the first segment now, then resumes it after each Update until it ends.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();
    bool IsRunning(RoutineHandle handle) const;
    std::size_t runningRoutineCount() const;

  protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

  public:
    virtual void OnApplicationQuit() {}
    virtual void OnApplicationPause(bool /*paused*/) {}

  private:
    friend class World;
    struct Slot {
        unsigned long long id;
        Routine routine;
        bool stopped = false;
    };
    void AdvanceRoutines();

    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;
    bool destroyed_ = false;
    int runningDepth_ = 0;
    std::vector<Slot> routines_;
};

}  // namespace engine
