/*
 * Tests that the running client's sound and currency bar follow the game's state, by playing
 * through a playtest session. The session has to exist before the scene is used, since the tests
 * reach the game through Root. What the player would see or hear is then checked through the
 * session's commands and its speakers.
 */
#include <gmock/gmock.h>

#include "config/number_text.h"
#include "core/root.h"
#include "features/store/in_game_store.h"
#include "features/store/profit_boost.h"
#include "model/economy/numerical_calculation.h"
#include "model/player/player_info.h"
#include "model/world/item.h"
#include "model/world/producer_component.h"
#include "model/world/production_line.h"
#include "tools/playtest/session.h"
#include "ui/kit/currency_bar.h"

namespace game {
namespace {

TEST(ClientWiringTest, TheMusicStartsWithTheGameUnlessThePlayerHadSwitchedItOff) {
    playtest::Session session;
    EXPECT_THAT(session.Services().speakers->Sounding(), testing::Contains("sound/music"));
    // The flag is changed in the running game and must survive the restart to keep the music
    // silent.
    PlayerOf(Root::Scene()).musicOn = false;
    session.Restart(0);
    EXPECT_THAT(session.Services().speakers->Sounding(), testing::Not(testing::Contains("sound/music")));
}

TEST(ClientWiringTest, TheIncomeLineFollowsATruckStartingWorkTheProfitBoostAndASparklingDish) {
    playtest::Session session;
    EntityScene& scene = Root::Scene();
    Windows().ShowWindow<UICurrencyBar>().GetResult();
    PlayerOf(scene).SetMoney(1e6);
    PlayerOf(scene).SetGem(10000);
    CurrencyBar::RefreshMoney();
    // Formats the figure with the game's own unit conversion, so the expected text is shortened as
    // the bar shortens it.
    const auto expectLine = [&](double income) {
        session.Execute("expect UI_CurrencyBar " + NumberUnitConversion::ToUnit(income) + "/sec");
    };

    ProductionLine& line = *ProductionLineHelper::Get(scene, 1, 1);
    ProductionLineSystem::Unlock(line, line.RequireParent<ProductionLineComponent>());
    ProductionLineSystem::ManualAvailable(line);
    Producer& truck = *ProducerHelper::Get(scene, 1, 1, 1);
    ProducerSystem::Unlock(truck, truck.RequireParent<ProducerComponent>());
    ProducerSystem::ManualAvailable(truck);
    const double income = NumericalCalculationComponentProducerSystem::GetTotalIncomeInSecond();
    // With an income of 0 the doubled figure would read the same and the checks below would prove
    // nothing.
    ASSERT_GE(income, 1);
    expectLine(income);

    auto& boost = scene.Require<InGameStoreComponent>().Require<ProfitBoostComponent>();
    ASSERT_TRUE(ProfitBoostPurchaseItemSystem::Purchase(*boost.Children<ProfitBoostPurchaseItem>().front()));
    expectLine(2 * income);
    ProfitBoostComponentSystem::FinishAction(boost);
    expectLine(income);

    // A figure that was taken while a sparkling dish cooked does not outlast the dish.
    truck.productionItem->AddComponent<RareItemComponent>();
    // The component was added by hand, so the test asks for the new figure itself.
    CurrencyBar::RefreshIncome();
    expectLine(2 * income);
    // No refresh is called after the wait: the line has to fall back on its own.
    session.Wait(20);
    expectLine(income);
}

}  // namespace
}  // namespace game
