// The one door to the advertising and analytics services. Every name that leaves by it gets the game's prefix.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace game {

namespace GameInfo {

// An empty name is logged, and returned all the same.
[[nodiscard]] const std::string& GetGameShortenedName();

}  // namespace GameInfo

namespace ADSdkWrapper {

using Action = std::function<void()>;

[[nodiscard]] bool IsRewardADReady();
// `successAction` runs once, after the advertisement has closed, when the player watched it to the end.
void ShowRewardAD(std::string_view eventName, Action successAction, Action failAction = {});

[[nodiscard]] bool IsInterstitialADReady();
void ShowInterstitialAD();

// The service keeps these until the game closes, so none may hold an entity by a plain reference.
void OnRewardShownEvent(Action action);
void OnRewardCloseEvent(Action action);
void OnRewardLoadFailEvent(Action action);
void OnRewardFailedToShowEvent(Action action);
void OnInterstitialShownEvent(Action action);
void OnInterstitialCloseEvent(Action action);
void OnInterstitialLoadFailEvent(Action action);
void OnInterstitialFailedToShowEvent(Action action);

void TrackCustomEvent(std::string_view eventName, std::initializer_list<std::int64_t> values = {});

}  // namespace ADSdkWrapper
}  // namespace game
