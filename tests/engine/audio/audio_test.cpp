/*
 * Sounds play through virtual speakers that list what is sounding, so starting, ending, pausing
 * and losing focus can be checked without a device. The last test reads the sound files themselves
 * and checks their samples.
 */
#include <cstring>

#include <gmock/gmock.h>

#include "engine/audio/audio_source.h"
#include "tests/engine/engine_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Audio = EngineFixture;

TEST_F(Audio, AnEffectEndsByItselfOrWithItsObject) {
    AudioSource& coins = *engine.Instantiate("sound/money").Get<AudioSource>();
    coins.Play();
    // Playing again restarts the one sound of this source: it is still heard just before a full
    // clip length has passed, and there is no second entry.
    coins.Play();
    Wait(coins.clip->seconds - 0.05f);
    EXPECT_THAT(services.speakers->Sounding(), ElementsAre("sound/money"));
    Wait(0.1f);
    EXPECT_THAT(services.speakers->Sounding(), IsEmpty());

    coins.Play();
    coins.Object().Destroy();
    EXPECT_THAT(services.speakers->Sounding(), IsEmpty());
}

TEST_F(Audio, MusicRestsWhileUnfocusedButOnlyPlayEndsAPause) {
    AudioSource& music = *engine.Instantiate("sound/music").Get<AudioSource>();
    music.loop = true;
    music.Play();
    engine.SetFocused(false);
    EXPECT_THAT(services.speakers->Sounding(), IsEmpty());
    engine.SetFocused(true);
    Wait(music.clip->seconds + 1);
    EXPECT_THAT(services.speakers->Sounding(), ElementsAre("sound/music"));

    // A pause made by code must outlast a change of focus, so the two reasons for silence have to
    // be kept apart.
    music.Pause();
    engine.SetFocused(false);
    engine.SetFocused(true);
    EXPECT_THAT(services.speakers->Sounding(), IsEmpty());
    music.Play();
    EXPECT_THAT(services.speakers->Sounding(), ElementsAre("sound/music"));
}

// The end of the music meets its start, and an effect's meets silence.
TEST_F(Audio, EverySoundLeavesHeadroomAndEndsWithoutAClick) {
    constexpr std::size_t kHeaderSize = 44;
    const std::vector<ByteAsset> sounds = engine.GetAssets().ReadFolder("sound");
    ASSERT_FALSE(sounds.empty());
    for (const auto& [name, bytes] : sounds) {
        std::vector<std::int16_t> stereo((bytes.size() - kHeaderSize) / 2);
        std::memcpy(stereo.data(), &bytes[kHeaderSize], stereo.size() * 2);
        int peak = 0;
        for (const int sample : stereo) peak = std::max(peak, std::abs(sample));
        // The upper limit is about half of the 32767 a 16-bit sample can hold, which leaves room
        // for sounds played together.
        EXPECT_THAT(peak, testing::AllOf(testing::Gt(4'000), testing::Lt(16'000))) << name;
        // Left and right samples alternate, so the last left one is second from the end and is
        // compared with the first left one.
        EXPECT_NEAR(stereo.front(), stereo[stereo.size() - 2], 200) << name;
    }
}

}  // namespace
}  // namespace engine
