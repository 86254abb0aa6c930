#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

// The single-instance rule of long-lived services: the first one created becomes Instance and
// survives scene loads; a later one destroys its own object at once.
template <class T>
class Service : public Behaviour {
  public:
    static inline T* Instance = nullptr;

  protected:
    // Call first in Awake; false means this object is a duplicate and is going away.
    bool ClaimInstance() {
        if (Instance && Instance != this) {
            GameObject::Destroy(gameObject());
            return false;
        }
        Instance = static_cast<T*>(this);
        GameObject::DontDestroyOnLoad(gameObject());
        return true;
    }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
};

// The lighter rule of some views and services: the latest one created is Instance.
template <class T>
class LatestInstance : public Behaviour {
  public:
    static inline T* Instance = nullptr;

  protected:
    void ClaimLatest() { Instance = static_cast<T*>(this); }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
};

}  // namespace engine
