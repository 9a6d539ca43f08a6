/*
 * Carries one advertisement request from a Show call to its end. Begin presents it at once and
 * keeps the outcome in the request. Update announces that outcome later: Shown goes to the
 * listeners, while a failure ends the request. Close ends a shown one, with the reward if it was
 * watched through.
 */
#include "engine/services/advertisements.h"

#include <utility>

#include "engine/log.h"

namespace engine {

void Advertisements::ShowRewarded(std::string placement, Action onReward, Action onFail) {
    lastPlacement_ = std::move(placement);
    Begin({AdKind::Rewarded, std::move(onReward), std::move(onFail)});
}

void Advertisements::ShowInterstitial() { Begin({AdKind::Interstitial}); }

void Advertisements::Listen(AdKind kind, AdNotice notice, Action listener) {
    listeners_.push_back({kind, notice, std::move(listener)});
}

void Advertisements::Begin(Request request) {
    // No notice for a second request: its listeners would resume the game behind the open advertisement.
    if (request_) {
        if (request.onFail) Guarded(request.onFail);
        return;
    }
    request.firstNotice = Present(request.kind);
    request_ = std::move(request);
}

AdNotice Advertisements::Present(AdKind kind) {
    if (supply_ == AdSupply::None) return AdNotice::LoadFailed;
    AdNotice notice = AdNotice::FailedToShow;
    if (supply_ == AdSupply::Fail) return notice;
    Guarded([&] {
        if (presenter_) presenter_(kind);
        // Reached only once the presenter has returned, so one that throws leaves FailedToShow
        // standing.
        notice = AdNotice::Shown;
    });
    return notice;
}

void Advertisements::Update() {
    // Marked before the notice goes out, so that a listener that calls Update does not announce it
    // again.
    if (!request_ || std::exchange(request_->announced, true)) return;
    if (request_->firstNotice == AdNotice::Shown) {
        Notify(request_->kind, AdNotice::Shown);
    } else {
        End(request_->firstNotice, &Request::onFail);
    }
}

void Advertisements::Close(bool watchedToTheEnd) {
    // An advertisement closed before the next Update still gives Shown ahead of Closed.
    Update();
    if (Showing()) End(AdNotice::Closed, watchedToTheEnd ? &Request::onReward : nullptr);
}

void Advertisements::End(AdNotice notice, Action Request::* outcome) {
    // Emptied before anyone is told, so that a listener or the outcome may begin the next request.
    // There must be a request here.
    const Request request = *std::exchange(request_, std::nullopt);
    Notify(request.kind, notice);
    if (outcome && request.*outcome) Guarded(request.*outcome);
}

void Advertisements::Disconnect() {
    request_.reset();
    listeners_.clear();
    presenter_ = nullptr;
}

std::optional<AdKind> Advertisements::Showing() const {
    if (!request_ || request_->firstNotice != AdNotice::Shown) return std::nullopt;
    return request_->kind;
}

void Advertisements::Notify(AdKind kind, AdNotice notice) {
    // A copy, because a listener may call Listen or Disconnect and so change the list.
    for (const Listener& listener : std::vector(listeners_)) {
        if (listener.kind == kind && listener.notice == notice) Guarded(listener.action);
    }
}

}  // namespace engine
