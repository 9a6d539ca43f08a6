// The base of the features' tests: the small town, with round numbers in the features' tables as well.
#pragma once

#include "features/ads/ad_view.h"
#include "model/economy/numerical_calculation.h"
#include "tests/support/game_test.h"

namespace game {

class FeatureTest : public GameTest {
protected:
    FeatureTest();

    // The first producer's level at which every gate opens, unless a test moves it.
    static constexpr int kGateLevel = 2;

    // Starts a game whose first producer works and has opened every gate.
    void StartWithFeatures();
    // A rewarded advertisement stays on screen that long, and is watched to the end.
    void WatchAdvertisement(double seconds);

    [[nodiscard]] static double Price(int producerId = 1);
    [[nodiscard]] static double Income() {
        return NumericalCalculationComponentProducerSystem::GetTotalIncomeInSecond();
    }
    [[nodiscard]] static float Speed(int producerId = 1);
};

}  // namespace game
