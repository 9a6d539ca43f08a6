// Where windows and widgets ask for an advertisement. It holds the game clock still while one is on screen.
#pragma once

#include <string_view>

#include "core/entity/entity.h"
#include "features/ads/ad_sdk_wrapper.h"

namespace game {

// A component of the AdComponent, added once a run.
struct AdViewComponent final : Entity {
    void Awake();
};

namespace AdViewComponentSystem {

// With no advertisement ready, the player is told so. The result, whether the success action has run already, is
// always false: a reward comes only after the advertisement.
bool ShowRewarded(AdViewComponent& self, std::string_view eventName, ADSdkWrapper::Action successAction,
                  ADSdkWrapper::Action failAction = {});
// False when none is ready.
bool ShowInterstitial(AdViewComponent& self);
void ShowRate(AdViewComponent& self);

// What follows every advertisement, watched or not: the game clock runs on, and the interstitial countdown and the
// count of declined offers begin again.
void ResumeGame(AdViewComponent& self);

}  // namespace AdViewComponentSystem

// ShowRewarded for a window or widget. `onReward` is dropped if `owner` is disposed meanwhile, so it may capture the
// owner by reference; any other entity it must capture as a Ref.
void ShowRewardedAd(Entity& owner, std::string_view eventName, ADSdkWrapper::Action onReward);

}  // namespace game
