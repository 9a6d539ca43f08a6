// All that the framework must be told about the game at start-up. app/type_list.cpp fills it; order is behaviour.
#pragma once

#include <any>
#include <functional>
#include <vector>

#include "core/entity/entity.h"
#include "core/tasks/ko_task.h"
#include "core/time/timer_invoke_type.h"

namespace game {

// What a timer hands to its handler: the entity that it was started for.
struct TimerCallback {
    Ref<Entity> Args;
};

struct TypeList {
    // A handler is a plain function, or a routine when it has to wait. Those of one record run in the order listed.
    template <class A>
    void Event(void (*handler)(EntityScene&, const A&)) {
        events.push_back({TypeIdOf<A>(), [handler](EntityScene& scene, const void* record) {
                              handler(scene, *static_cast<const A*>(record));
                              return KoTask<>::CompletedTask();
                          }});
    }
    template <class A>
    void Event(KoTask<> (*handler)(EntityScene&, A)) {
        events.push_back({TypeIdOf<A>(), [handler](EntityScene& scene, const void* record) {
                              return handler(scene, *static_cast<const A*>(record));
                          }});
    }

    template <class A>
    void Invoke(int type, std::function<void(const A&)> handler) {
        invokes.push_back({TypeIdOf<A>(), type, [handler = std::move(handler)](const void* args) {
                               handler(*static_cast<const A*>(args));
                           }});
    }

    // A timer that has outlived its entity does nothing; one aimed at an entity of another type fails.
    template <class T>
    void Timer(int type, void (*handler)(T&)) {
        Invoke<TimerCallback>(type, [handler](const TimerCallback& timer) {
            if (timer.Args) handler(Checked(dynamic_cast<T*>(timer.Args.Get())));
        });
    }

    // Anything else that a layer wants listed (windows, saved types) or wired from above (a struct of hooks).
    // EntityEventSystem::GetTypes and Find hand it back.
    template <class Marker>
    void Add(Marker marker) {
        markers.emplace_back(std::move(marker));
    }

    struct EventInfo {
        TypeId record;
        std::function<KoTask<>(EntityScene&, const void*)> run;
    };
    struct InvokeInfo {
        TypeId argument;
        int type;
        std::function<void(const void*)> run;
    };

    std::vector<EventInfo> events;
    std::vector<InvokeInfo> invokes;
    std::vector<std::any> markers;
};

}  // namespace game
