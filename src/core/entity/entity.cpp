/*
 * Keeps the entity tree consistent while entities are attached, moved, restored and disposed.
 * Attaching goes through SetParent, which links the entity into its parent's lists and, if its
 * type is saved, into the parent's persistent set; SetDomain then carries the scene down the
 * subtree and registers what had no scene before. Dispose empties the subtree before it runs the
 * entity's own destroy system. A nonzero instanceId_ marks a live entity and domain_ names its
 * scene, so both are set on attachment and cleared by Dispose.
 */
#include "core/entity/entity.h"

#include <algorithm>
#include <list>
#include <stdexcept>
#include <unordered_map>

#include <fmt/core.h>

#include "core/entity/id_generator.h"
#include "core/events/entity_event_system.h"
#include "core/root.h"
#include "core/util/object_pool.h"

namespace game {
namespace {

void RunSystem(EntityType::System system, Entity& entity) {
    if (system) LogPrinter::Guard([&] { system(entity); });
}

// The pointers own nothing; SetDomain and DisposeAll check parent_ again for each, since a system
// may have moved or disposed the entity meanwhile.
std::vector<Entity*> Snapshot(const auto& entities) {
    std::vector<Entity*> snapshot;
    snapshot.reserve(entities.size());
    for (const Owned<Entity>& entity : entities) snapshot.push_back(entity.Get());
    return snapshot;
}

}  // namespace

// Adding and removing cost the same however many there are: a workbench's pile has no limit.
struct Entity::ChildList {
    std::list<Owned<Entity>> ordered;
    // Holds positions in ordered. List iterators stay valid when other elements come and go, so
    // Unlink can erase by Id without a search.
    std::unordered_map<std::int64_t, std::list<Owned<Entity>>::iterator> byId;
};

Entity::Entity() = default;

Entity::~Entity() {
    // Something may outlive a parent that is freed without having been disposed.
    const auto orphan = [this](const Owned<Entity>& entity) {
        if (entity->parent_ == this) entity->parent_ = entity->domain_ = nullptr;
    };
    std::ranges::for_each(components_, orphan);
    if (children_) std::ranges::for_each(children_->ordered, orphan);
}

std::int64_t Entity::NewId() { return IdGenerator::Instance().GenerateId(); }

Entity* Entity::TakeFromPool(const EntityType& type) {
    return ObjectPool::Instance().FetchIdle<Entity>(&type).release();
}

void Entity::MarkCreated(bool pooled) {
    BeginLife();
    isFromPool_ = pooled;
    // isCreated_ keeps SetDomain from running Deserialize on an entity that gets Awake instead.
    isCreated_ = isNew_ = true;
}

// Only now can a pooled entity be handed out again: no routine and no caller still takes it for the old one.
void Entity::Free() noexcept {
    std::unique_ptr<Entity> self(this);
    ObjectPool* pool = ObjectPool::TryInstance();
    // If one of these conditions fails, self still owns the entity and deletes it on return.
    if (isFromPool_ && IsDisposed() && pool) pool->Recycle(std::move(self), type_);
}

Entity& Entity::AddComponent(Entity& component) {
    RequireNoComponent(component.Type());
    component.SetParent(*this, Role::Component);
    return component;
}

Entity& Entity::AddChild(Entity& child) {
    child.SetParent(*this, Role::Child);
    return child;
}

void Entity::RemoveComponent(Entity& component) {
    if (IsDisposed() || GetComponent(component.Type()) != &component) return;
    Unlink(component);
    component.Dispose();
}

void Entity::RequireNoComponent(const EntityType& type) const {
    if (GetComponent(type)) throw std::logic_error(fmt::format("entity already has component: {}", type.fullName));
}

Entity* Entity::GetComponent(const EntityType& type) const {
    for (const Owned<Entity>& component : components_) {
        if (component.Get()->type_ == &type) return component.Get();
    }
    return nullptr;
}

Entity* Entity::FindChild(std::int64_t id) const {
    if (!children_) return nullptr;
    const auto found = children_->byId.find(id);
    return found == children_->byId.end() ? nullptr : found->second->Get();
}

std::vector<Entity*> Entity::Components() const { return Snapshot(components_); }

std::vector<Entity*> Entity::AllChildren() const {
    return children_ ? Snapshot(children_->ordered) : std::vector<Entity*>{};
}

EntityScene& Entity::DomainScene() const {
    if (!domain_) throw std::logic_error(fmt::format("{} is not in a scene", type_->Name()));
    return *domain_;
}

void Entity::SetParent(Entity& parent, Role role) {
    if (&parent == this) throw std::logic_error(fmt::format("cant set parent self: {}", type_->Name()));
    if (!parent.domain_) {
        throw std::logic_error(
            fmt::format("cant set parent because parent domain is null: {} {}", type_->Name(), parent.type_->Name()));
    }
    if (parent_ == &parent) return;
    if (parent_) parent_->Unlink(*this);

    parent.Link(*this, role);
    // Comes after Link, which throws on a duplicate type or Id, so that a refused entity does not
    // end up in the save.
    if (type_->isPersistent) {
        EntitySet& saved = parent.PersistentSet(role);
        (saved ? *saved : saved.emplace()).emplace_back(this);
    }
    SetDomain(*parent.domain_);
}

void Entity::Link(Entity& entity, Role role) {
    if (role == Role::Component) {
        RequireNoComponent(entity.Type());
        components_.emplace_back(entity);
    } else {
        if (FindChild(entity.Id)) {
            throw std::logic_error(fmt::format("{} already has a child with id {}", type_->Name(), entity.Id));
        }
        if (!children_) children_ = std::make_unique<ChildList>();
        children_->byId[entity.Id] = children_->ordered.emplace(children_->ordered.end(), entity);
    }
    entity.parent_ = this;
    entity.role_ = role;
}

void Entity::Unlink(Entity& entity) {
    const auto isIt = [&entity](const Owned<Entity>& other) { return other.Get() == &entity; };
    if (entity.IsComponent()) {
        std::erase_if(components_, isIt);
    } else if (FindChild(entity.Id) == &entity) {
        children_->ordered.erase(children_->byId.extract(entity.Id).mapped());
    }

    EntitySet& saved = PersistentSet(entity.role_);
    if (!saved || !entity.type_->isPersistent) return;
    std::erase_if(*saved, isIt);
    // A restored parent keeps the empty set, because the save tells empty from absent.
    if (saved->empty() && isNew_) saved.reset();
}

void Entity::SetDomain(EntityScene& domain) {
    if (domain_ == &domain) return;
    // No earlier scene means a first attachment. A move between scenes keeps the InstanceId and
    // skips this block.
    if (!std::exchange(domain_, &domain)) {
        BeginLife();
        Register(IdGenerator::Instance().GenerateInstanceId());
        LinkRestored();
    }

    // An earlier one's Deserialize may have disposed a later one.
    for (const auto& entities : {AllChildren(), Components()}) {
        for (Entity* entity : entities) {
            if (entity->parent_ == this) entity->SetDomain(domain);
        }
    }
    // Comes after the loop so that a restored entity finds its subtree already deserialized; the
    // flag then keeps a later move from running the system again.
    if (!std::exchange(isCreated_, true)) RunSystem(type_->deserialize, *this);
}

void Entity::Register(std::int64_t instanceId) {
    instanceId_ = instanceId;
    Root::Instance().Add(*this);
    EntityEventSystem::Instance().RegisterSystem(*this);
}

void Entity::LinkRestored() {
    if (!isCreated_) IdGenerator::Instance().ContinueAfter(Id);
    for (const Role role : {Role::Component, Role::Child}) {
        const EntitySet& saved = PersistentSet(role);
        if (!saved) continue;
        for (const Owned<Entity>& entity : *saved) {
            // Link rather than SetParent: the entity is in the saved set already and would be
            // added twice.
            Link(*entity, role);
            // Done for the whole set before SetDomain descends, so an Id made in one entry's
            // Deserialize comes after those of siblings that are still waiting.
            IdGenerator::Instance().ContinueAfter(entity->Id);
        }
    }
}

void Entity::Dispose() {
    if (IsDisposed()) return;
    // Zeroed first: a nested Dispose of this entity returns at once, and its children see a
    // disposed parent and leave its lists alone.
    Root::Instance().Remove(std::exchange(instanceId_, 0));
    EndLife();

    DisposeAll(Role::Component);
    DisposeAll(Role::Child);
    RunSystem(type_->destroy, *this);
    // Destroy may have woken a routine that hung something new here.
    DisposeAll(Role::Component);
    DisposeAll(Role::Child);

    domain_ = nullptr;
    // A parent in its own disposal drops its lists in DisposeAll. The check also skips a scene
    // that is its own parent.
    if (parent_ && !parent_->IsDisposed()) parent_->Unlink(*this);
    parent_ = nullptr;
    // Last, because DisposeAll reads isNew_ to choose between an empty and an absent set.
    isCreated_ = isNew_ = false;
}

// They stay findable until the last is disposed, so a destroy system can still reach its earlier siblings.
void Entity::DisposeAll(Role role) {
    // Repeats until a round finds nothing live, since a destroy system may add entities that the
    // snapshot lacks.
    for (bool foundLive = true; foundLive;) {
        foundLive = false;
        for (Entity* entity : role == Role::Component ? Components() : AllChildren()) {
            if (entity->parent_ != this || entity->IsDisposed()) continue;
            foundLive = true;
            entity->Dispose();
        }
    }

    if (role == Role::Component) {
        components_.clear();
    } else {
        children_.reset();
    }
    EntitySet& saved = PersistentSet(role);
    if (saved) saved->clear();
    if (isNew_) saved.reset();
}

Owned<EntityScene> EntityScene::Create(std::int64_t id, std::int64_t instanceId, std::string name, Entity* parent) {
    Owned<EntityScene> scene = Entity::Create<EntityScene>();
    scene->Id = id;
    scene->SceneName = std::move(name);
    // A scene is its own domain, so it is registered below rather than through SetDomain.
    scene->parent_ = scene->domain_ = scene.Get();
    // Replaces parent_ but leaves domain_ alone. The Id must be set by now, as the child is filed
    // under it.
    if (parent) parent->Link(*scene, Role::Child);
    scene->Register(instanceId);
    return scene;
}

Owned<EntityScene> EntitySceneFactory::CreateScene(std::string name, Entity* parent) {
    const std::int64_t id = IdGenerator::Instance().GenerateInstanceId();
    return EntityScene::Create(id, id, std::move(name), parent);
}

}  // namespace game
