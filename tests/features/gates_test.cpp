/*
 * Checks that each feature obeys its own gate, and what happens when all the gates open at once.
 * The first test gives every feature a separate level and climbs through them one by one,
 * restarting the game at each step. The second leaves the shared level from FeatureTest in place
 * and reads the order of the announcements. The list built by GatesOf connects the two halves of
 * the first test: its pointers are used to write ids into the tables, and its functions to ask the
 * running game.
 */
#include "features/achievements/achievement.h"
#include "features/ads/ad_component.h"
#include "features/boosts/side_bar_ad.h"
#include "features/boosts/side_bar_selective_feature.h"
#include "features/collection/illustrated.h"
#include "features/gifts/flying_object.h"
#include "features/offers/side_bar_information.h"
#include "features/piggy_bank/piggy_bank.h"
#include "features/rate/rate.h"
#include "features/research/research.h"
#include "features/store/in_game_store.h"
#include "model/feature_context.h"
#include "tests/features/feature_test.h"

namespace game {
namespace {

using testing::ElementsAre;

// Ties a place in the tables, where the feature's gate id is written, to a question put to the
// running game.
struct Gate {
    const char* name;
    int* featureId;  // null for the book, whose id is fixed
    // Called again after each restart, so it must look its entity up afresh and not hold on to
    // one.
    std::function<bool()> isOn;
};

// For features whose switch is a component of the holder itself; those that keep it in a
// featureComponent field are read directly in GatesOf.
template <class Holder>
bool IsOn(const Entity& owner) {
    // The word template is required because the type returned by Require depends on Holder.
    return owner.Require<Holder>().template Require<WrapFeatureComponent>().active;
}

class GatesTest : public FeatureTest {
protected:
    // The position in this list decides the level at which a gate opens, counting from 2. The
    // pointers lead into the given tables, so the test writes through them while it is tuning
    // those same tables.
    static std::vector<Gate> GatesOf(Tables& t) {
        // Returns a fresh reference on each call, since a restart replaces the scene that an
        // earlier one belonged to.
        const auto store = [] { return &Scene().Require<InGameStoreComponent>(); };
        const auto research = [] { return &GetWorld().Require<ResearchComponent>(); };
        // The index is the place among the children and not the type, so 0 goes with table row 1
        // and 1 with row 2.
        const auto sideBar = [](int i) { return MembersOf<SideBarAd>(Scene().Require<SideBarAdComponent>()).at(i); };
        const auto selective = [](int i) {
            return MembersOf<SideBarSelectiveFeature>(GetWorld().Require<SideBarSelectiveFeatureComponent>()).at(i);
        };
        return {
            {"store", &t.TbStoreConfig.StoreFeatureId, [] { return IsOn<InGameStoreComponent>(Scene()); }},
            {"gem button", &t.TbStoreConfig.UIMainAdGemFeatureId,
             [=] { return store()->uiMainAdGemFeatureComponent->active; }},
            {"store button", &t.TbStoreConfig.UIMainNoAdFeatureId,
             [=] { return store()->uiMainNoAdFeatureComponent->active; }},
            {"double income", &t.TbSideBarAd.Get(1).FeatureId, [=] { return sideBar(0)->featureComponent->active; }},
            {"double speed", &t.TbSideBarAd.Get(2).FeatureId, [=] { return sideBar(1)->featureComponent->active; }},
            {"rating", &t.TbRateConfig.RateFeatureId,
             [] { return Scene().Require<RateComponent>().featureComponent->active; }},
            {"research", &t.TbResearchConfig.ResearchFeatureId, [=] { return research()->featureComponent->active; }},
            {"free research", &t.TbResearchConfig.ResearchAddOptionFeatureId,
             [=] { return research()->addOptionFeatureComponent->active; }},
            {"interstitials", &t.TbAdConfig.AdInterstitialFeatureId,
             [] { return IsOn<AdInterstitialComponent>(AdsOf(Scene())); }},
            {"offers", &t.TbSideBarInformationConfig.SideBarInformationFeatureId,
             [] { return IsOn<SideBarInformationComponent>(Scene()); }},
            {"piggy bank", &t.TbPiggyBankConfig.PiggyBankFeatureId, [] { return IsOn<PiggyBankComponent>(Scene()); }},
            {"achievements", &t.TbAchievementConfig.AchievementFeatureId,
             [] { return IsOn<AchievementComponent>(GetWorld()); }},
            {"gifts", &t.TbFlyingObjectConfig.FlyingObjectFeatureId,
             [] { return Scene().Require<FlyingObjectComponent>().featureComponent->active; }},
            {"selective income", &t.TbSideBarSelectiveFeature.Get(1).FeatureId,
             [=] { return selective(0)->featureComponent->active; }},
            {"selective actions", &t.TbSideBarSelectiveFeature.Get(2).FeatureId,
             [=] { return selective(1)->featureComponent->active; }},
            {"collection book", nullptr, [] { return IsOn<IllustratedComponent>(GetWorld()); }},
        };
    }
};

// The restart between levels shows that a switch which came from the save is the one that is saved again.
TEST_F(GatesTest, EachFeatureSwitchesOnAtItsOwnGateAndStaysOn) {
    // Declared outside the tuning function, which fills it by reference, because the loop below
    // still needs the names and questions.
    std::vector<Gate> gates;
    Tune([&](Tables& tables) {
        gates = GatesOf(tables);
        std::vector<DocFeature> rows = tables.TbFeature.DataList();
        // The store gets id 1002 at level 2, the gem button 1003 at level 3, and so on to the book
        // at level 17, which keeps its fixed id.
        for (int level = 2; const Gate& gate : gates) {
            const int id = gate.featureId ? * gate.featureId = 1000 + level : IllustratedComponent::kFeatureId;
            // Removes a row that already has this id, which matters for the book, so the new table
            // has one row for each id.
            std::erase_if(rows, [&](const DocFeature& row) { return row.Id == id; });
            // The level goes up only here, after the id has been made from it, so id and level
            // stay in step.
            rows.push_back({.Id = id, .ActiveId = 1, .ActiveValue = level++});
        }
        tables.TbFeature = MapTable<DocFeature>(rows);
    });
    Start();
    Open(1);
    for (int opened = 1; opened <= std::ssize(gates); ++opened) {
        // In round 1 the level is 2 and one gate is open; in round 16 it is 17 and all are.
        LevelTo(GetProducer(1), opened + 1);
        // Gates opened in earlier rounds have by now been through several saves, so a switch lost
        // on saving again would show here.
        Restart();
        for (int i = 0; i < std::ssize(gates); ++i) {
            // Checks the closed gates as well as the open ones, so a feature that listens to a
            // neighbour's gate fails too.
            EXPECT_EQ(gates[i].isOn(), i < opened) << gates[i].name << " at level " << opened + 1;
        }
    }
}

TEST_F(GatesTest, FeaturesThatOpenTogetherAnnounceThemselvesOnceAndInOrder) {
    // Free research, interstitials, offers and gifts have no event in this list, so the trace says
    // nothing about them.
    TraceEvents<InGameStoreFeatureActiveEvent, UIMainAdGemFeatureActiveEvent, UIMainNoAdFeatureActiveEvent,
                SideBarFeatureActivateEvent, RateFeatureActivateEvent, ResearchFeatureActivateEvent, PiggyBankSpawn,
                AchievementActiveEvent, SideBarSelectiveFeatureFeatureActivateEvent, IllustratedFeatureActivateEvent>();
    StartWithFeatures();
    // One level past the gate gives each feature a chance to announce itself again, which would
    // add lines to the trace.
    LevelTo(GetProducer(1), kGateLevel + 1);
    // The two side bar boosts and the two selective ones share an event type within each pair, so
    // those names appear twice. The order is that of the list in GatesOf.
    EXPECT_THAT(TakeTrace(),
                ElementsAre("InGameStoreFeatureActiveEvent", "UIMainAdGemFeatureActiveEvent",
                            "UIMainNoAdFeatureActiveEvent", "SideBarFeatureActivateEvent",
                            "SideBarFeatureActivateEvent", "RateFeatureActivateEvent", "ResearchFeatureActivateEvent",
                            "PiggyBankSpawn", "AchievementActiveEvent", "SideBarSelectiveFeatureFeatureActivateEvent",
                            "SideBarSelectiveFeatureFeatureActivateEvent", "IllustratedFeatureActivateEvent"));
}

}  // namespace
}  // namespace game
