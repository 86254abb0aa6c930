#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class Behaviour;
class Component;
class Scene;

// A named node of the scene tree. Owns its children and its components. Creation and
// activation run the lifecycle of its behaviours; Destroy takes effect at the end of the frame.
class GameObject {
  public:
    // Creates an object under `parent`, or as a root of the active scene when parent is null.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    // Marks the object and its subtree for removal at the end of the frame.
    static void Destroy(GameObject* object);
    // Moves a root object (or the root above it) to the scene that survives scene loads.
    static void DontDestroyOnLoad(GameObject* object);

    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    GameObject* parent() const { return parent_; }
    std::size_t childCount() const { return children_.size(); }
    GameObject* child(std::size_t i) const { return children_[i].get(); }
    // The first direct child with that name, or null.
    GameObject* FindChild(const std::string& name) const;
    // A '/'-separated path of child names below this object, or null.
    GameObject* FindPath(const std::string& path) const;
    GameObject* root();

    // Moves this object under another parent (null: a root of its scene), appended last.
    void SetParent(GameObject* parent);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);
    bool pendingDestroy() const { return pendingDestroy_; }
    Scene* scene() const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (const Found& f : found_)
            if (f.type == TypeKey<T>()) return static_cast<T*>(f.component);
        T* t = nullptr;
        for (const auto& c : components_)
            if ((t = dynamic_cast<T*>(c.get()))) break;
        found_.push_back({TypeKey<T>(), t});
        return t;
    }
    template <class T>
    T* GetComponentInChildren() const {
        if (T* t = GetComponent<T>()) return t;
        for (const auto& c : children_)
            if (T* t = c->GetComponentInChildren<T>()) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    std::size_t componentCount() const { return components_.size(); }
    Component* component(std::size_t i) const { return components_[i].get(); }
    // The components that are behaviours, in the order they were added.
    const std::vector<Behaviour*>& behaviours() const { return behaviours_; }

  private:
    friend class Scene;
    friend class World;
    explicit GameObject(std::string name) : name_(std::move(name)) {}
    void Attach(std::unique_ptr<Component> component);
    void MarkDestroyed();
    std::vector<std::unique_ptr<GameObject>>& siblings();

    std::string name_;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;  // set on roots only
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<Behaviour*> behaviours_;
    // What GetComponent found for each type asked, none included; forgotten when a component is
    // added. Frames ask the same objects for the same types over and over, and a dynamic_cast
    // of every component each time was most of a headless frame.
    struct Found {
        const void* type;
        void* component;
    };
    mutable std::vector<Found> found_;
    template <class T>
    static const void* TypeKey() {
        static const char key = 0;
        return &key;
    }
    bool activeSelf_ = true;
    bool pendingDestroy_ = false;
};

// Something attached to a GameObject.
class Component {
  public:
    virtual ~Component() = default;
    GameObject* gameObject() const { return gameObject_; }

  private:
    friend class GameObject;
    GameObject* gameObject_ = nullptr;
};

}  // namespace engine
