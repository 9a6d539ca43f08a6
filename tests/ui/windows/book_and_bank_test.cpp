#include <gtest/gtest.h>

#include "config/config.h"
#include "core/root.h"
#include "features/collection/illustrated.h"
#include "features/piggy_bank/piggy_bank.h"
#include "model/player/player_info.h"
#include "model/world/world.h"
#include "tests/support/play_test.h"
#include "tools/playtest/game_state.h"

namespace game {
namespace {

using playtest::Player;

struct BookAndBank : PlayTest {
    BookAndBank() { Play({"wait 2"}); }
};

TEST_F(BookAndBank, ACardPaysOnceEvenWhenClosedEarlyAndLeavesNothingBehind) {
    auto& book = playtest::CurrentWorld().Require<IllustratedComponent>();
    IllustratedComponentSystem::UnlockChild(book, Config().TbItem.DataList().back().Id);
    const int paid = Player().Gem() + Config().TbWorldConfig.IllustratedGemReward;

    for (int visit = 0; visit < 2; ++visit) {
        Play({"open UI_Illustrated", "bindings", "tap UI_Illustrated/E_IllustratedUnlock", "wait 0.6", "bindings",
              "hidden UI_Illustrated", "tap UI_FoodInfo/ES_CloseBtn1", "wait 2", "shown UI_Illustrated",
              "close UI_Illustrated"});
        EXPECT_EQ(Player().Gem(), paid);
    }
    for (const auto& [id, entity] : Root::Instance().AllEntities())
        EXPECT_NE(entity->Type().Name(), "ESIllustratedItem");
}

TEST_F(BookAndBank, ThePiggyBankPaysTripleOnlyForAWatchedAdvertisement) {
    auto& bank = Root::Scene().Require<PiggyBankComponent>();
    bank.saveTimes = 1;
    bank.moneySaved = 100;
    const char* const tapAd = "tap UI_PiggyBank/ES_AdCurrencyValueBtn_PiggyBank";
    Play({"money 0", "open UI_PiggyBank", "tap E_PiggyBankInfoBtn", "bindings", "tap ES_GetBtn_PiggyBankIntroduction",
          "ads fail", tapAd, "wait 8"});
    EXPECT_EQ(Player().Money(), 0);

    Play({"ads ready", tapAd, "wait 8", "hidden UI_PiggyBank", "open UI_PiggyBank",
          "hidden UI_PiggyBank/ES_GetBtn/E_GetButton"});
    EXPECT_EQ(Player().Money(), 300);
}

TEST_F(BookAndBank, EitherAnswerCountsAsAsked) {
    for (const char* answer : {"tap E_NoButton", "tap E_YesButton"}) {
        Player().hasRate = false;
        Play({"open UI_Rate", "bindings", answer, "wait 0.5", "hidden UI_Rate"});
        EXPECT_TRUE(Player().hasRate);
    }
}

}  // namespace
}  // namespace game
