// The tree that holds all of the game's state. An entity owns components (one of a type) and children (by Id).
//
// An entity type is a struct of data. Its lifecycle systems are whichever of these members it declares:
//   void Awake(arguments...);   just after AddComponent or AddChild made and attached it
//   void Deserialize();         in place of Awake when it comes from the save, after all that hangs under it
//   void Update();              every frame; also LateUpdate() and Load()
//   void Destroy();             when disposed: what hung under it is gone, its parent and scene are still set
// A system that fails is logged, and the operation that ran it goes on.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/entity/ref.h"
#include "core/log_printer.h"

namespace game {

class Entity;
class EntityScene;

// A base of the entity types that are saved with their parent.
struct ISerializeToEntity {};

// As the last argument of AddChild or AddComponent: reuse a disposed entity, with the fields that it was left with.
struct FromPool {};
inline constexpr FromPool isFromPool;

// Absent and empty are different things in the save.
using EntitySet = std::optional<std::vector<Owned<Entity>>>;

// What is known of one entity type. There is one for each, so its address stands for the exact type.
struct EntityType {
    using System = void (*)(Entity&);

    std::string_view fullName;
    bool isPersistent = false;
    System deserialize = nullptr;
    System update = nullptr;
    System lateUpdate = nullptr;
    System load = nullptr;
    System destroy = nullptr;

    [[nodiscard]] std::string_view Name() const { return WithoutNamespace(fullName); }

    template <class T>
    static constexpr EntityType Describe();
};

template <class T>
inline constexpr EntityType kEntityType = EntityType::Describe<T>();

class Entity : public Counted {
public:
    Entity();
    ~Entity() override;

    // An entity as the save reader needs it: attaching it runs Deserialize throughout its subtree, never Awake.
    template <class T>
    [[nodiscard]] static Owned<T> CreateRestored() {
        return &Typed(new T());
    }

    // Throws when there is a T already. The new component's Id is 0.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        RequireNoComponent(kEntityType<T>);
        const Owned<T> component = Create<T, Args...>();
        component->SetParent(*this, Role::Component);
        return RunAwake(*component, std::forward<Args>(args)...);
    }

    template <class T, class... Args>
    T& AddChild(Args&&... args) {
        return AddChildWithId<T>(NewId(), std::forward<Args>(args)...);
    }

    template <class T, class... Args>
    T& AddChildWithId(std::int64_t id, Args&&... args) {
        const Owned<T> child = Create<T, Args...>();
        child->Id = id;
        child->SetParent(*this, Role::Child);
        return RunAwake(*child, std::forward<Args>(args)...);
    }

    // These two attach a restored entity, or move a live one here. No Awake runs.
    Entity& AddComponent(Entity& component);
    Entity& AddChild(Entity& child);

    template <class T>
    void RemoveComponent() {
        if (T* component = GetComponent<T>()) RemoveComponent(*component);
    }
    void RemoveComponent(Entity& component);

    // Components, then children, then its own Destroy. A second call does nothing. The memory stays until the frame
    // ends and no routine holds it.
    virtual void Dispose();

    // Get... gives null where Require... throws. Components are found by their exact type.
    template <class T>
    [[nodiscard]] T* GetComponent() const {
        return static_cast<T*>(GetComponent(kEntityType<T>));
    }
    [[nodiscard]] Entity* GetComponent(const EntityType& type) const;
    template <class T>
    [[nodiscard]] T& Require() const {
        return Checked(GetComponent<T>());
    }

    template <class T>
    [[nodiscard]] T* GetChild(std::int64_t id) const {
        return dynamic_cast<T*>(FindChild(id));
    }

    template <class T = Entity>
    [[nodiscard]] T* GetParent() const {
        return dynamic_cast<T*>(parent_);
    }
    template <class T = Entity>
    [[nodiscard]] T& RequireParent() const {
        return Checked(GetParent<T>());
    }

    // Snapshots in the order of adding: the tree may change while they are walked.
    [[nodiscard]] std::vector<Entity*> Components() const;
    template <class T = Entity>
    [[nodiscard]] std::vector<T*> Children() const {
        std::vector<T*> found;
        for (Entity* child : AllChildren()) {
            if (T* match = dynamic_cast<T*>(child)) found.push_back(match);
        }
        return found;
    }

    // Throws for an entity that is not, or no longer, in a scene.
    [[nodiscard]] EntityScene& DomainScene() const;
    [[nodiscard]] EntityScene* Domain() const { return domain_; }

    [[nodiscard]] const EntityType& Type() const { return *type_; }
    [[nodiscard]] std::int64_t InstanceId() const { return instanceId_; }
    // Also true before the entity is attached.
    [[nodiscard]] bool IsDisposed() const { return instanceId_ == 0; }
    [[nodiscard]] bool IsComponent() const { return role_ == Role::Component; }

    // The three members that every saved type writes. Only the save's codec changes them from outside.
    std::int64_t Id = 0;
    EntitySet componentsDB;
    EntitySet childrenDB;

private:
    friend class EntityScene;
    enum class Role : std::uint8_t { Child, Component };
    struct ChildList;

    template <class T>
    static T& Typed(T* entity) {
        entity->Entity::type_ = &kEntityType<T>;
        return *entity;
    }

    template <class T, class... Args>
    static Owned<T> Create() {
        constexpr bool pooled = (std::is_same_v<std::remove_cvref_t<Args>, FromPool> || ...);
        T* idle = pooled ? static_cast<T*>(TakeFromPool(kEntityType<T>)) : nullptr;
        T& entity = idle ? *idle : Typed(new T());
        entity.Entity::MarkCreated(pooled);
        return entity;
    }

    template <class T>
    static T& RunAwake(T& entity, FromPool = {}) {
        if constexpr (requires { &T::Awake; } || requires { entity.Awake(); }) {
            LogPrinter::Guard([&] { entity.Awake(); });
        }
        return entity;
    }
    template <class T, class First, class... Rest>
        requires(!std::is_same_v<std::remove_cvref_t<First>, FromPool>)
    static T& RunAwake(T& entity, First&& first, Rest&&... rest) {
        LogPrinter::Guard([&] { entity.Awake(std::forward<First>(first), std::forward<Rest>(rest)...); });
        return entity;
    }

    static std::int64_t NewId();
    static Entity* TakeFromPool(const EntityType& type);
    void MarkCreated(bool pooled);
    void Free() noexcept final;

    void RequireNoComponent(const EntityType& type) const;
    [[nodiscard]] Entity* FindChild(std::int64_t id) const;
    [[nodiscard]] std::vector<Entity*> AllChildren() const;

    void SetParent(Entity& parent, Role role);
    void SetDomain(EntityScene& domain);
    void Register(std::int64_t instanceId);
    void Link(Entity& entity, Role role);
    void Unlink(Entity& entity);
    void LinkRestored();
    void DisposeAll(Role role);
    EntitySet& PersistentSet(Role role) { return role == Role::Component ? componentsDB : childrenDB; }

    const EntityType* type_ = nullptr;
    std::int64_t instanceId_ = 0;
    Entity* parent_ = nullptr;
    EntityScene* domain_ = nullptr;
    std::vector<Owned<Entity>> components_;
    std::unique_ptr<ChildList> children_;
    Role role_ = Role::Child;
    bool isFromPool_ = false;
    bool isCreated_ = false;  // made here, or already deserialized
    bool isNew_ = false;      // made in this run, so an emptied persistent set goes back to absent
};

// The top of a tree, and the domain of all that hangs under it.
class EntityScene final : public Entity {
public:
    // Without a parent the scene is its own.
    [[nodiscard]] static Owned<EntityScene> Create(std::int64_t id, std::int64_t instanceId, std::string name,
                                                   Entity* parent);

    std::string SceneName;
};

namespace EntitySceneFactory {

[[nodiscard]] Owned<EntityScene> CreateScene(std::string name, Entity* parent = nullptr);

}  // namespace EntitySceneFactory

template <class T>
constexpr EntityType EntityType::Describe() {
    EntityType type{engine::TypeName<T>(), std::is_base_of_v<ISerializeToEntity, T>};
    if constexpr (requires(T& t) { t.Deserialize(); }) {
        type.deserialize = [](Entity& entity) { static_cast<T&>(entity).Deserialize(); };
    }
    if constexpr (requires(T& t) { t.Update(); }) {
        type.update = [](Entity& entity) { static_cast<T&>(entity).Update(); };
    }
    if constexpr (requires(T& t) { t.LateUpdate(); }) {
        type.lateUpdate = [](Entity& entity) { static_cast<T&>(entity).LateUpdate(); };
    }
    if constexpr (requires(T& t) { t.Load(); }) {
        type.load = [](Entity& entity) { static_cast<T&>(entity).Load(); };
    }
    if constexpr (requires(T& t) { t.Destroy(); }) {
        type.destroy = [](Entity& entity) { static_cast<T&>(entity).Destroy(); };
    }
    return type;
}

}  // namespace game
