/*
 * Gives the advertisement service a presenter that instantiates a template and starts the card on
 * its root. The card adds up frame time and redraws its countdown until the time is over or the
 * leave button is pressed. Both ends go through Close, which tells the service whether the card
 * was watched to the end. While a card is enabled, input is limited to the interface.
 */
#include "engine/ui/advertisement_card.h"

#include <cmath>

#include "engine/assets/fields.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

Advertisements& Service() { return *Engine::Current().GetServices().advertisements; }

}  // namespace

void AdvertisementCard::UseTemplate(std::string path) {
    // The turn counter lives in the lambda, so it carries on from card to card and restarts when a
    // template is set again.
    Service().SetPresenter([path = std::move(path), turn = 0](AdKind kind) mutable {
        SceneObject& root = Engine::Current().Instantiate(path);
        const Handle<AdvertisementCard> card = root.Get<AdvertisementCard>();
        if (!card) {
            root.Destroy();
            throw DataError(path + ": its root has no AdvertisementCard");
        }
        card->Begin(kind, turn++);
    });
}

void AdvertisementCard::Read(Fields& fields) {
    fields.Required("pitches", pitches_);
    fields.Required("whenRewarded", whenRewarded_);
    fields.Required("whenInterstitial", whenInterstitial_);
    fields.Required("countdown", countdown_);
    fields.Required("progress", progress_);
    fields.Required("leave", leave_);
    leave_->onClick.Add([this] { Close(false); });
}

void AdvertisementCard::Begin(AdKind kind, int turn) {
    const bool rewarded = kind == AdKind::Rewarded;
    seconds_ = rewarded ? kRewardedSeconds : kInterstitialSeconds;
    whenRewarded_->SetActive(rewarded);
    whenInterstitial_->SetActive(!rewarded);
    // With 3 pitches, turn 4 shows child 1. Without children the loop body never runs, so nothing
    // is divided by zero.
    for (int i = 0, count = pitches_->ChildCount(); i < count; ++i) pitches_->Child(i).SetActive(i == turn % count);
    ShowTimeLeft();
}

void AdvertisementCard::ShowTimeLeft() {
    // Rounded up, so 0.8 seconds left still reads 1.
    countdown_->SetText(std::to_string(static_cast<int>(std::ceil(seconds_ - elapsed_))));
    progress_->SetFillAmount(elapsed_ / seconds_);
}

// Frame time, which the game's own pause does not stop, but which stands still while nobody is looking.
void AdvertisementCard::OnUpdate(float deltaTime) {
    // The service has already ended this showing, so the card goes without reporting a result.
    if (!Service().Showing()) return Object().Destroy();
    elapsed_ += deltaTime;
    elapsed_ < seconds_ ? ShowTimeLeft() : Close(true);
}

void AdvertisementCard::Close(bool watchedToTheEnd) {
    Object().Destroy();
    Service().Close(watchedToTheEnd);
}

void AdvertisementCard::OnEnable() { Engine::Current().GetInput().SetInterfaceOnly(true); }

void AdvertisementCard::OnDisable() { Engine::Current().GetInput().SetInterfaceOnly(false); }

}  // namespace engine
