// The side bar's money offers and the piggy bank.
#include <map>

#include "features/offers/side_bar_information.h"
#include "features/piggy_bank/piggy_bank.h"
#include "tests/features/feature_test.h"

namespace game {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class OfferTest : public FeatureTest {
protected:
    static std::vector<SideBarInformation*> Live() {
        return Scene().Require<SideBarInformationComponent>().Children<SideBarInformation>();
    }
};

// The checks on both sides of each wait pin the interval to 5 seconds and the limit to two live
// offers.
TEST_F(OfferTest, TheyComeOneIntervalApartWhileThereIsRoomAndAreNotSaved) {
    Start();
    Open(1);
    Restart();
    Wait(30);
    EXPECT_THAT(Live(), IsEmpty()) << "before their gate";
    LevelTo(GetProducer(1), kGateLevel);
    Wait(9);
    // Nine seconds hold one interval of 5. The 30 seconds of the advertisement do not count, or a
    // second offer would be live by now.
    WatchAdvertisement(30);
    EXPECT_THAT(Live(), SizeIs(1));
    Wait(22);
    ASSERT_THAT(Live(), SizeIs(2));

    // The interval begins anew when a place is freed. A timer that ran on while two were live
    // would stand at 31 seconds here and bring the next offer 4 seconds later, at 35.
    SideBarInformationSystem::Remove(*Live()[0]);
    Wait(4);
    EXPECT_THAT(Live(), SizeIs(1));
    Wait(1);
    EXPECT_THAT(Live(), SizeIs(2));

    Restart();
    Wait(4);
    EXPECT_THAT(Live(), IsEmpty());
    Wait(2);
    EXPECT_THAT(Live(), SizeIs(1));
}

TEST_F(OfferTest, EachPaysByItsOwnRowAndOneThatWasRemovedPaysNothingAndGivesItsRowBackOnlyOnce) {
    // With the limit at 9 it is the rows that hold the number down: 30 seconds have time for six
    // offers, but a row serves one live offer at a time and there are three.
    Tune([](Tables& tables) { tables.TbSideBarInformationConfig.SideBarInformationMaxCount = 9; });
    StartWithFeatures();
    Wait(30);
    ASSERT_THAT(Live(), SizeIs(3));

    // Raised after the offers came, so a reward fixed at their creation would fail the checks
    // below.
    LevelTo(GetProducer(1), 5);
    const std::map<int, std::pair<double, double>> secondsOfIncome{{1, {30, 90}}, {2, {20, 80}}, {3, {40, 80}}};
    for (const SideBarInformation* each : Live()) {
        const auto [plain, watched] = secondsOfIncome.at(each->configId);
        EXPECT_EQ(SideBarInformationSystem::GetRewardValue(*each), plain * Income()) << each->configId;
        EXPECT_EQ(SideBarInformationSystem::GetAdRewardValue(*each), watched * Income()) << each->configId;
    }
    SideBarInformation& offer = *Live()[0];
    SideBarInformationSystem::Remove(offer);
    SideBarInformationSystem::Remove(offer);
    EXPECT_EQ(SideBarInformationSystem::GetAdRewardValue(offer), 0);
    // A row given back twice would let a fourth offer in here.
    Wait(30);
    EXPECT_THAT(Live(), SizeIs(3));
}

using PiggyBankTest = FeatureTest;

// A step lasts 5 seconds and adds twice the income per second. Three steps fill the bank, however
// much money each brought.
TEST_F(PiggyBankTest, FillsWithTheIncomeOfEachStepUntilItIsFull) {
    const auto bank = []() -> PiggyBankComponent& { return Scene().Require<PiggyBankComponent>(); };
    StartWithFeatures();
    const double firstStep = 2 * Income();
    Wait(9);
    WatchAdvertisement(30);
    LevelTo(GetProducer(1), 5);
    Restart(3600);
    // The step at 5 seconds is the one saved. The 4 seconds after it are dropped by the load, or
    // these 4 would complete another step.
    Wait(4);
    EXPECT_EQ(bank().moneySaved, firstStep);

    Wait(20);
    Restart();
    Wait(20);
    // Two steps at the new income join the first one, and the rest of the 40 seconds adds nothing.
    EXPECT_EQ(bank().moneySaved, firstStep + 4 * Income());
    EXPECT_EQ(PiggyBankComponentSystem::GetFillAmount(bank()), 1);

    PiggyBankComponentSystem::TakeOutMoney(bank());
    Wait(5);
    EXPECT_EQ(bank().moneySaved, 2 * Income());
}

}  // namespace
}  // namespace game
