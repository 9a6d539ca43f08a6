// The event bus, the invoke handlers, and the queues that run the entities' per-frame systems.
#pragma once

#include <unordered_map>
#include <vector>

#include "core/events/type_list.h"
#include "core/game.h"

namespace game {

class EntityEventSystem final : public Singleton<EntityEventSystem> {
public:
    // Starts every handler of the record in order, each up to its first wait. A handler's failure is only logged.
    template <class A>
    static void Publish(EntityScene& scene, A record) {
        Instance().StartHandlers(TypeIdOf<A>(), scene, &record);
    }

    // As Publish, and completes when every handler has finished.
    template <class A>
    static KoTask<> PublishAsync(EntityScene& scene, A record) {
        return Instance().AwaitHandlers(TypeIdOf<A>(), scene, &record);
    }

    // Runs the one handler of that argument and number. Throws when there is none, and passes on its failure.
    template <class A>
    static void Invoke(int type, const A& args) {
        Instance().RunInvoke(TypeIdOf<A>(), type, &args);
    }

    // What the type list was given with Add, in order.
    template <class Marker>
    [[nodiscard]] static std::vector<const Marker*> GetTypes() {
        std::vector<const Marker*> found;
        for (const std::any& entry : Instance().markers_) {
            if (const auto* marker = std::any_cast<Marker>(&entry)) found.push_back(marker);
        }
        return found;
    }

    // The first of them, or null: how a lower layer finds the hooks that reach above it, if any were wired.
    template <class Marker>
    [[nodiscard]] static const Marker* Find() {
        return std::any_cast<Marker>(Instance().FindMarker(typeid(Marker)));
    }

    // Throws when two invoke handlers claim one number.
    void AddTypes(TypeList types);

    // Entities are visited in the order they registered; one that registers during a walk waits for the next.
    void RegisterSystem(Entity& entity);
    void Update() override { Walk(updates_); }
    void LateUpdate() override { Walk(lateUpdates_); }
    void Load() { Walk(loads_); }

private:
    struct Queue {
        EntityType::System EntityType::* system;
        std::vector<Ref<Entity>> entities;
    };

    static void Walk(Queue& queue);
    void StartHandlers(TypeId type, EntityScene& scene, const void* record) const;
    KoTask<> AwaitHandlers(TypeId type, EntityScene& scene, const void* record) const;
    void RunInvoke(TypeId argument, int type, const void* args) const;
    [[nodiscard]] const std::any* FindMarker(const std::type_info& type) const;

    std::unordered_map<TypeId, std::vector<TypeList::EventInfo>> allEvents_;
    std::unordered_map<TypeId, std::unordered_map<int, TypeList::InvokeInfo>> allInvokes_;
    std::vector<std::any> markers_;
    Queue updates_{&EntityType::update};
    Queue lateUpdates_{&EntityType::lateUpdate};
    Queue loads_{&EntityType::load};
};

}  // namespace game
