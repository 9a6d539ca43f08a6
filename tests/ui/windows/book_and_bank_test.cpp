/*
 * Plays the collection book, the piggy bank and the rating question through scripted commands, and
 * checks that each pays or records its answer the right number of times. A test first sets up the
 * state directly in the components, then lets the script open windows and tap, and finally reads
 * the balance or flag from the player. The commands run in order and share one running game, so
 * each step depends on the windows that the earlier ones left open.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "config/config.h"
#include "core/root.h"
#include "features/collection/illustrated.h"
#include "features/piggy_bank/piggy_bank.h"
#include "model/player/player_info.h"
#include "model/world/world.h"
#include "tests/support/play_test.h"
#include "tools/playtest/game_state.h"
#include "tools/playtest/objects.h"

namespace game {
namespace {

using playtest::Player;

struct BookAndBank : PlayTest {
    BookAndBank() { Play({"wait 2"}); }
};

TEST_F(BookAndBank, ACardPaysOnceEvenWhenClosedEarlyAndLeavesNothingBehind) {
    auto& book = playtest::CurrentWorld().Require<IllustratedComponent>();
    IllustratedComponentSystem::UnlockChild(book, Config().TbItem.DataList().back().Id);
    // Worked out once, before the first visit, and expected after both: the second visit must add
    // nothing.
    const int paid = Player().Gem() + Config().TbWorldConfig.IllustratedGemReward;

    // Counts marks that are active together with all their parents, so it is meaningful only while
    // the book is shown. That is why it is called before the book is closed.
    const auto newCards = [] {
        return std::ranges::count_if(playtest::Matches("UI_Illustrated/E_UnlockNewImg"),
                                     [](const playtest::Object& mark) { return mark->IsActiveInHierarchy(); });
    };
    const char* const prize[] = {"shown UI_FoodInfo/E_GemPrise", "shown UI_FoodInfo/E_GemGet"};  // to take, taken
    for (int visit = 0; visit < 2; ++visit) {
        // The card's window is closed right after its prize is seen, with no wait for anything to
        // finish. On the first visit the prize is still to be taken; on the second it is shown as
        // taken.
        Play({"open UI_Illustrated", "bindings", "tap UI_Illustrated/E_IllustratedUnlock", "wait 0.6", "bindings",
              "hidden UI_Illustrated", prize[visit], "tap UI_FoodInfo/ES_CloseBtn1", "wait 2", "shown UI_Illustrated"});
        EXPECT_EQ(Player().Gem(), paid);
        EXPECT_EQ(newCards(), 1) << "the card that paid is no longer new";
        Play({"close UI_Illustrated"});
    }
    // Looks through every living entity, because an item left over from a closed book would no
    // longer be reachable from its window.
    for (const auto& [id, entity] : Root::Instance().AllEntities())
        EXPECT_NE(entity->Type().Name(), "ESIllustratedItem");
}

TEST_F(BookAndBank, ThePiggyBankPaysItsSavingsOnceOrTripleForAWatchedAdvertisement) {
    auto& bank = Root::Scene().Require<PiggyBankComponent>();
    bank.saveTimes = 1;
    bank.moneySaved = 100;
    const char* const tapAd = "tap UI_PiggyBank/ES_AdCurrencyValueBtn_PiggyBank";
    // The advertisement fails here, so the savings must stay in the bank and the balance at 0.
    Play({"money 0", "open UI_PiggyBank", "tap E_PiggyBankInfoBtn", "bindings", "tap ES_GetBtn_PiggyBankIntroduction",
          "ads fail", tapAd, "wait 8"});
    EXPECT_EQ(Player().Money(), 0);

    // The watched advertisement pays 3 x 100 = 300. On reopening, neither button is offered, which
    // rules out a second payment.
    Play({"ads ready", tapAd, "wait 8", "hidden UI_PiggyBank", "open UI_PiggyBank",
          "hidden UI_PiggyBank/ES_GetBtn/E_GetButton", "hidden UI_PiggyBank/E_AdCurrencyValueButton",
          "hidden UI_PiggyBank/E_ProgressMax", "close UI_PiggyBank"});
    EXPECT_EQ(Player().Money(), 300);

    // A full bank pays out without an advertisement, at the plain rate: 300 + 100 = 400.
    bank.saveTimes = bank.saveMaxTimes;
    bank.moneySaved = 100;
    Play({"open UI_PiggyBank", "shown UI_PiggyBank/E_ProgressMax", "tap UI_PiggyBank/ES_GetBtn", "wait 1",
          "hidden UI_PiggyBank"});
    EXPECT_EQ(Player().Money(), 400);
}

TEST_F(BookAndBank, EitherAnswerCountsAsAsked) {
    for (const char* answer : {"tap E_NoButton", "tap E_YesButton"}) {
        // Reset for each answer; otherwise the flag left by the first would let the second pass
        // unasked.
        Player().hasRate = false;
        Play({"open UI_Rate", "bindings", answer, "wait 0.5", "hidden UI_Rate"});
        EXPECT_TRUE(Player().hasRate);
    }
}

}  // namespace
}  // namespace game
