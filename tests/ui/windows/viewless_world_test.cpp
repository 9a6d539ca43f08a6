// A world without a view has no sounds to play. What a window pays or grants does not depend on them.
#include "engine/assets/behaviour_types.h"
#include "features/achievements/achievement.h"
#include "features/offers/side_bar_information.h"
#include "model/player/player_info.h"
#include "tests/support/staged_game_test.h"
#include "ui/kit/currency_bar.h"
#include "ui/kit/panels/world_sounds.h"
#include "ui/windows/achievement/achievement_window.h"
#include "ui/windows/side_bar_information/ui_side_bar_information.h"
#include "view/world_view.h"

namespace game {
namespace {

// Lists the windows' handlers but adds no WorldView. The sound hook is listed as well, so that
// code asking for the audio player does run and has to manage without one.
struct ViewlessWorld : StagedGameTest {
    // Done in the constructor, so the handlers are listed before a test calls StartStaged.
    ViewlessWorld() {
        List([](TypeList& types) {
            types.Add(UIAchievementEventHandler());
            types.Add(UICurrencyBarEventHandler());
            types.Add(UISideBarInformationEventHandler());
            types.Add(WorldSoundHooks{AudioPlayerOf});
        });
    }

    template <class Window>
    static Window& Show(Entity* context = nullptr) {
        // The result is taken at once, with no frame in between, so the caller gets a window that
        // is already set up.
        Windows().ShowWindow<Window>(context).GetResult();
        return Checked(Windows().GetWindow<Window>());
    }
};

TEST_F(ViewlessWorld, AnOfferIsPaidAndUsedUp) {
    StartStaged();
    Show<UICurrencyBar>();
    LevelTo(Open(1), 3);
    auto& offers = Scene().Require<SideBarInformationComponent>();
    SideBarInformationComponentSystem::Spawn(offers);
    // The offer just spawned is the last child. The Ref turns false when the offer is used up.
    const Ref<SideBarInformation> offer = offers.Children<SideBarInformation>().back();
    const double money = PlayerOf(Scene()).Money();

    UISideBarInformationSystem::OnGetReward(Show<UISideBarInformation>(offer.Get()));
    EXPECT_GT(PlayerOf(Scene()).Money(), money);
    EXPECT_FALSE(offer);
}

TEST_F(ViewlessWorld, AClaimedAchievementGetsItsMedal) {
    StartStaged();
    // Has to come before the window is shown, since its list is read straight afterwards.
    Engine().GetBehaviourTypes().Register<LoopVerticalScrollView>("LoopList");
    auto& row = *Show<UIAchievement>().ScrollItemAchievementInfos.value().at(0);
    // Gives exactly the points the row asks for, so the claim is due.
    AchievementSystem::AddAchievementPoint(*row.achievement, row.achievement->DocData().AchievementPoint);

    Scroll_ItemAchievementInfoSystem::OnGet(row);
    EXPECT_TRUE(row.E_MedalImage->Object().IsActiveInHierarchy());
}

}  // namespace
}  // namespace game
