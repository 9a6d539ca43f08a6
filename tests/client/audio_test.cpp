/*
 * Plays sounds and music through a player component on the staged scene, and compares what the
 * speakers sound, how often the haptics pulse and how many sources are out of their pool.
 */
#include "client/audio_view.h"
#include "core/assets/game_object_pool_container.h"
#include "tests/support/staged_game_test.h"

namespace game {
namespace {

using namespace AudioPlayerViewComponentSystem;

struct AudioTest : StagedGameTest {
    // The scene must be staged before the component can be added to it.
    AudioTest() {
        StartStaged();
        player = Scene().AddComponent<AudioPlayerViewComponent>();
    }

    [[nodiscard]] Lines Sounding() const { return services.speakers->Sounding(); }
    // A source in use is a child of the audio root, so the count falls when it returns to its
    // pool.
    static int SourcesOut() { return Scene().Require<AudioViewComponent>().audioRootTransform->ChildCount(); }

    Ref<AudioPlayerViewComponent> player;
};

TEST_F(AudioTest, SoundAndVibrationEachFollowTheirOwnSwitch) {
    Player().soundOn = false;
    PlayMoneySound(*player);
    EXPECT_EQ(Sounding(), Lines{});
    EXPECT_EQ(services.haptics->pulses, 1);

    Player().soundOn = true;
    Player().vibrationOn = false;
    PlayMoneySound(*player);
    PlayUpgradeSound(*player);
    // Sounds already playing go on after Mute, but the next one is not added: a second sound/money
    // would show in the list.
    Mute(*player);
    PlayMoneySound(*player);
    EXPECT_EQ(Sounding(), (Lines{"sound/money", "sound/upgrade"}));
    EXPECT_EQ(services.haptics->pulses, 1);
}

TEST_F(AudioTest, ASoundGoesBackToItsPoolWhenOverAndOneWithoutAClipAtOnce) {
    Engine().GetAssets().DefineTemplate("silence", "Audio:");
    PlaySound(*player, "silence").GetResult();
    EXPECT_EQ(SourcesOut(), 0);

    PlayMoneySound(*player);
    Wait(0.125);
    EXPECT_EQ(SourcesOut(), 1);
    Wait(3);
    EXPECT_EQ(SourcesOut(), 0);
}

TEST_F(AudioTest, TheFirstMusicLoopsAndIsTheOneThatComesBack) {
    Player().musicOn = false;
    PlayBgm(*player, GameObjectPoolPath::Bgm).GetResult();
    // With music off, no music object is even created.
    EXPECT_FALSE(Scene().Require<AudioViewComponent>().BGMGameObject);

    Player().musicOn = true;
    PlayBgm(*player, GameObjectPoolPath::Bgm).GetResult();
    Wait(100);
    EXPECT_EQ(Sounding(), Lines{"sound/music"});
    StopBgm(*player);
    EXPECT_EQ(Sounding(), Lines{});
    // Another path is asked for, yet the first music returns.
    PlayBgm(*player, GameObjectPoolPath::MoneyAudio).GetResult();
    EXPECT_EQ(Sounding(), Lines{"sound/music"});
}

}  // namespace
}  // namespace game
