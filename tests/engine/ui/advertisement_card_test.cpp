/*
 * Plays the advertisement card in a running engine, passing time with Wait and sending taps
 * through the input. The tests watch from outside: the count of rewards, whether the card is in
 * the scene, and whether the game beneath hears anything.
 */
#include "engine/ui/advertisement_card.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "tests/engine/engine_fixture.h"

namespace engine {
namespace {

class AdCard : public EngineFixture {
protected:
    AdCard() {
        Spawn("Camera: {layers: UI}");
        AdvertisementCard::UseTemplate("advertisement/card");
    }
    void ShowRewarded() {
        ads.ShowRewarded("boost", [this] { ++rewards; });
    }
    void Tap(Vec2 point) {
        engine.GetInput().Press(point);
        engine.GetInput().Release(point);
        Wait(0.05f);
    }
    bool IsOnScreen() { return static_cast<bool>(engine.GetScene().Find("Advertisement")); }

    Advertisements& ads = *services.advertisements;
    int rewards = 0;
};

TEST_F(AdCard, CountsDownAndClosesItself) {
    ShowRewarded();
    // The rewarded card runs for five seconds and the interstitial for three; each is looked at
    // 0.1 before and after its end.
    Wait(4.9f);
    EXPECT_EQ(rewards, 0);
    Wait(0.2f);
    EXPECT_EQ(rewards, 1);

    ads.ShowInterstitial();
    Wait(2.9f);
    EXPECT_TRUE(IsOnScreen());
    Wait(0.2f);
    EXPECT_FALSE(IsOnScreen());
    EXPECT_TRUE(ads.IsReady());
}

TEST_F(AdCard, TakesAllInputAndLeavingEarlyEarnsNothing) {
    int heard = 0;
    SceneObject& game = Spawn("{Canvas: screen, +Buy: {anchor: fill, Button: }}");
    game.GetInChildren<Button>()->onClick.Add([&] { ++heard; });
    engine.GetInput().fingerUp.Add([&](const Finger&) { ++heard; });

    ShowRewarded();
    Tap({540, 960});
    // This tap closes the card. Had the one before closed it, this one would have reached the
    // game.
    Tap({980, 1820});
    EXPECT_FALSE(IsOnScreen());
    EXPECT_EQ(heard, 0);
    Wait(6);
    EXPECT_EQ(rewards, 0);
    // The same tap now gives one click and one finger up, which shows that the listeners work and
    // the card had kept them silent.
    Tap({540, 960});
    EXPECT_EQ(heard, 2);
}

}  // namespace
}  // namespace engine
