/*
 * Forwards requests, notices and tracked events to the engine's services and keeps no state of its
 * own. Reward and tracking names pass through Prefixed; interstitials carry no name. Listeners are
 * registered by kind of advertisement and notice, apart from the actions that belong to a single
 * rewarded request.
 */
#include "features/ads/ad_sdk_wrapper.h"

#include "config/config.h"
#include "core/log_printer.h"
#include "engine/engine.h"
#include "engine/services/advertisements.h"
#include "engine/services/analytics.h"
#include "engine/services/services.h"

namespace game {

const std::string& GameInfo::GetGameShortenedName() {
    const std::string& name = Config().TbCommonConfig.GameShortenedName;
    if (name.empty()) LogPrinter::Error("游戏缩写名没有配置，请在<全局常量配置表>配置正式缩写名");
    return name;
}

namespace ADSdkWrapper {
namespace {

using enum engine::AdKind;
using enum engine::AdNotice;

// Looked up at each call, so the engine and its advertisements service must exist by then.
engine::Advertisements& Service() { return *engine::Engine::Current().GetServices().advertisements; }

// A game name of "abc" and an event "gift" give "abc_gift"; with an empty game name the result is
// "_gift", and the error is logged again at each call.
std::string Prefixed(std::string_view eventName) {
    return GameInfo::GetGameShortenedName() + "_" + std::string(eventName);
}

}  // namespace

// The same question as IsInterstitialADReady: the service is not told which kind is meant.
bool IsRewardADReady() { return Service().IsReady(); }

void ShowRewardAD(std::string_view eventName, Action successAction, Action failAction) {
    Service().ShowRewarded(Prefixed(eventName), std::move(successAction), std::move(failAction));
}

bool IsInterstitialADReady() { return Service().IsReady(); }
void ShowInterstitialAD() { Service().ShowInterstitial(); }

void OnRewardShownEvent(Action action) { Service().Listen(Rewarded, Shown, std::move(action)); }
void OnRewardCloseEvent(Action action) { Service().Listen(Rewarded, Closed, std::move(action)); }
void OnRewardLoadFailEvent(Action action) { Service().Listen(Rewarded, LoadFailed, std::move(action)); }
void OnRewardFailedToShowEvent(Action action) { Service().Listen(Rewarded, FailedToShow, std::move(action)); }
void OnInterstitialShownEvent(Action action) { Service().Listen(Interstitial, Shown, std::move(action)); }
void OnInterstitialCloseEvent(Action action) { Service().Listen(Interstitial, Closed, std::move(action)); }
void OnInterstitialLoadFailEvent(Action action) { Service().Listen(Interstitial, LoadFailed, std::move(action)); }
void OnInterstitialFailedToShowEvent(Action action) { Service().Listen(Interstitial, FailedToShow, std::move(action)); }

void TrackCustomEvent(std::string_view eventName, std::initializer_list<std::int64_t> values) {
    // The pointer and count refer to the list's own array, which may last no longer than the
    // caller's expression.
    engine::Engine::Current().GetServices().analytics->Track(Prefixed(eventName), {values.begin(), values.size()});
}

}  // namespace ADSdkWrapper
}  // namespace game
