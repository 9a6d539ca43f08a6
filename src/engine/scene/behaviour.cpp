/*
 * Takes a behaviour through its life. Refresh compares how things stand with what has already run
 * and calls the steps that are due; Retire marks the end, so that the same comparison switches the
 * behaviour off before OnDestroy.
 */
#include "engine/scene/behaviour.h"

#include <algorithm>
#include <utility>

#include "engine/log.h"
#include "engine/scene/scene.h"

namespace engine {

void Behaviour::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (object_) Refresh();
}

void Behaviour::Destroy() {
    if (destroyed_) return;
    // Handles expire only after this, so OnDisable and OnDestroy can still find the behaviour
    // through them.
    Retire();
    ExpireHandles();
    auto& attached = object_->behaviours_;
    const auto place = std::ranges::find(attached, this, &std::unique_ptr<Behaviour>::get);
    object_->scene_.destroyedBehaviours_.push_back(std::move(*place));
    attached.erase(place);
}

// Runs the steps that are due. It looks only at how things stand now, since any step may have changed that.
void Behaviour::Refresh() {
    if (!created_ && !destroyed_ && object_->activeInHierarchy_) {
        created_ = true;
        Guarded([this] { OnCreate(); });
    }
    const bool shouldRun = enabled_ && !destroyed_ && object_->activeInHierarchy_;
    // The flag changes before the step is called, so a SetEnabled inside that step compares with
    // the new state.
    if (std::exchange(running_, shouldRun) == shouldRun) return;
    if (shouldRun) {
        object_->scene_.StartTicking(*this);
        Guarded([this] { OnEnable(); });
    } else {
        object_->scene_.StopTicking(*this);
        Guarded([this] { OnDisable(); });
    }
}

void Behaviour::Retire() {
    if (std::exchange(destroyed_, true)) return;
    Refresh();
    if (created_) Guarded([this] { OnDestroy(); });
}

}  // namespace engine
