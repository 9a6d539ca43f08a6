/*
 * Copies of a token share one State, which collects callbacks until Cancel marks it and runs them
 * in the order they were added.
 */
#include "core/tasks/ko_cancellation_token.h"

#include <stdexcept>
#include <vector>

#include "core/tasks/ko_task.h"

namespace game {

struct KoCancellationToken::State {
    struct Action {
        CallbackId id;
        std::function<void()> run;
    };

    std::vector<Action> actions;
    CallbackId lastId = 0;
    bool isCancelled = false;
};

KoCancellationToken KoCancellationToken::Create() {
    KoCancellationToken token;
    token.state_ = std::make_shared<State>();
    return token;
}

KoCancellationToken::CallbackId KoCancellationToken::Add(std::function<void()> callback) const {
    // Real ids start at 1, so Remove finds nothing for this 0.
    if (!state_) return 0;
    if (state_->isCancelled) throw std::logic_error("the token is already cancelled");
    state_->actions.push_back({++state_->lastId, std::move(callback)});
    return state_->lastId;
}

void KoCancellationToken::Remove(CallbackId id) const {
    if (state_) std::erase_if(state_->actions, [id](const State::Action& action) { return action.id == id; });
}

void KoCancellationToken::Cancel() const {
    if (!state_) return;
    // Set first, so a routine resumed by a callback already sees the token as cancelled, and an
    // Add from there throws.
    state_->isCancelled = true;
    // A callback may replace this very token, so nothing of it is touched once they run.
    const auto actions = std::exchange(state_->actions, {});
    try {
        // These have left the state: a Remove made by one callback no longer stops a later one,
        // and a second Cancel runs nothing.
        for (const State::Action& action : actions) action.run();
    } catch (...) {
        ReportUnawaited(std::current_exception());
    }
}

bool KoCancellationToken::IsDispose() const { return state_ && state_->isCancelled; }

}  // namespace game
