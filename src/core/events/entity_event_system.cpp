/*
 * Keeps handlers by the type of the record they take and runs them when one is published or
 * invoked, and runs the per-frame systems of registered entities. AddTypes must fill the tables
 * first; until then a published record reaches no handler and an invoke throws. Failures of event
 * handlers and entity systems are logged and do not stop the others, while those of an invoke
 * reach its caller.
 */
#include "core/events/entity_event_system.h"

#include <stdexcept>

#include <fmt/core.h>

#include "core/tasks/ko_task_helper.h"
#include "core/util/object_pool.h"

namespace game {
namespace {

KoTask<> LogFailureOf(KoTask<> task) {
    try {
        co_await task;
    } catch (...) {
        LogPrinter::Error(std::current_exception());
    }
}

// Never fails. A handler that does not wait costs no routine.
KoTask<> Handle(const TypeList::EventInfo& handler, EntityScene& scene, const void* record) {
    KoTask<> waiting;
    LogPrinter::Guard([&] {
        const KoTask<> task = handler.run(scene, record);
        // GetResult throws the failure of a finished task inside the Guard, which logs it; only a
        // task still waiting needs the wrapper routine.
        if (task.IsCompleted()) return task.GetResult();
        waiting = LogFailureOf(task);
    });
    return waiting;
}

}  // namespace

void EntityEventSystem::AddTypes(TypeList types) {
    markers_ = std::move(types.markers);

    allEvents_.clear();
    for (TypeList::EventInfo& handler : types.events) allEvents_[handler.record].push_back(std::move(handler));

    allInvokes_.clear();
    for (const TypeList::InvokeInfo& handler : types.invokes) {
        if (!allInvokes_[handler.argument].emplace(handler.type, handler).second) {
            throw std::logic_error(fmt::format("action type duplicate: {} {}", handler.argument->name, handler.type));
        }
    }
}

void EntityEventSystem::RegisterSystem(Entity& entity) {
    for (Queue* queue : {&updates_, &lateUpdates_, &loads_}) {
        if (entity.Type().*queue->system) queue->entities.emplace_back(entity);
    }
}

void EntityEventSystem::Walk(Queue& queue) {
    std::erase_if(queue.entities, [](const Ref<Entity>& entity) { return !entity; });
    // Indexed up to a fixed count, as a system may register entities and make the vector
    // reallocate under an iterator.
    const std::size_t count = queue.entities.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Looked up again, since an earlier system of this walk may have disposed it.
        Entity* entity = queue.entities[i].Get();
        if (entity) LogPrinter::Guard([&] { (entity->Type().*queue.system)(*entity); });
    }
}

void EntityEventSystem::StartHandlers(TypeId type, EntityScene& scene, const void* record) const {
    const auto handlers = allEvents_.find(type);
    if (handlers == allEvents_.end()) return;
    for (const TypeList::EventInfo& handler : handlers->second) Handle(handler, scene, record).Coroutine();
}

// The record dies when PublishAsync returns, before waiting handlers finish; a routine handler has
// its own copy as a by-value parameter.
KoTask<> EntityEventSystem::AwaitHandlers(TypeId type, EntityScene& scene, const void* record) const {
    const auto handlers = allEvents_.find(type);
    if (handlers == allEvents_.end()) return KoTask<>::CompletedTask();
    auto tasks = ListComponent<KoTask<>>::Create();
    for (const TypeList::EventInfo& handler : handlers->second) tasks.push_back(Handle(handler, scene, record));
    return KoTaskHelper::WaitAll(tasks);
}

void EntityEventSystem::RunInvoke(TypeId argument, int type, const void* args) const {
    const auto handlers = allInvokes_.find(argument);
    if (handlers == allInvokes_.end()) throw std::logic_error(fmt::format("Invoke error: {}", argument->name));
    const auto handler = handlers->second.find(type);
    if (handler == handlers->second.end()) {
        throw std::logic_error(fmt::format("Invoke error: {} {}", argument->name, type));
    }
    handler->second.run(args);
}

// The pointer is into markers_, so it holds until the next AddTypes.
const std::any* EntityEventSystem::FindMarker(const std::type_info& type) const {
    for (const std::any& marker : markers_) {
        if (marker.type() == type) return &marker;
    }
    return nullptr;
}

}  // namespace game
