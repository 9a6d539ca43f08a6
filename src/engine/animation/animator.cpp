/*
 * Runs one state's clip at a time and moves on by request or when a clip ends. Requests by name
 * end up in requested_, and Enter consumes it, undoes the old state and starts the new one from
 * zero. OnUpdate serves a waiting request first, then advances the clip, then follows the state's
 * `next`.
 */
#include "engine/animation/animator.h"

#include "engine/assets/fields.h"
#include "engine/log.h"

namespace engine {

void Animator::Read(Fields& fields) {
    for (const DataNode& entry : fields.Entries()) {
        if (entry.Key() != "enabled") states_.push_back({entry.Key()});
    }
    if (states_.empty()) fields.Fail("needs at least one state");
    // A second pass, once the names are known, lets `next` point to a state further down or to the
    // state itself.
    for (State& state : states_) {
        Fields stateFields(*fields.Take(state.name));
        state.player.Read(stateFields, Object());
        if (const DataNode* next = stateFields.Take("next")) {
            state.next = IndexOf(next->Text());
            if (!state.next) next->Fail("there is no state '" + next->Text() + "'");
        }
        stateFields.RefuseUnread();
    }
}

void Animator::SetTrigger(std::string_view name) {
    if (IsRunning()) Request(name);
}

void Animator::Play(std::string_view name) {
    Request(name);
    if (IsRunning() && requested_) Enter(*requested_);
}

float Animator::CurrentStateLength() const {
    const Clip& clip = states_.at(current_).player.GetClip();
    return clip.delay + clip.seconds;
}

std::optional<std::size_t> Animator::IndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == name) return i;
    }
    return std::nullopt;
}

void Animator::Request(std::string_view name) {
    if (const auto state = IndexOf(name)) {
        requested_ = state;
    } else {
        LogWarning("the animator of " + Object().Path() + " has no state '" + std::string(name) + "'");
    }
}

void Animator::Enter(std::size_t state) {
    requested_.reset();
    // The old state is restored before the new one starts, so that the new clip builds on the
    // resting pose and not on leftovers. Entering the current state again restarts it.
    states_.at(std::exchange(current_, state)).player.Restore();
    states_[current_].player.Seek(0);
}

void Animator::OnEnable() { Enter(requested_.value_or(0)); }

void Animator::OnDisable() {
    requested_.reset();
    states_.at(current_).player.Restore();
}

void Animator::OnUpdate(float deltaTime) {
    if (requested_) Enter(*requested_);
    State& state = states_.at(current_);
    if (!state.player.IsOver()) state.player.Advance(deltaTime);
    // A looping clip is never over, so its `next` is not followed. Time left over from the
    // finished clip is dropped.
    if (state.player.IsOver() && state.next) Enter(*state.next);
}

}  // namespace engine
