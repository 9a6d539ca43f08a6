/*
 * Tests the commands of playtest scripts against a small screen made for the purpose. The fixture
 * spawns the screen, and the tests attach listeners to its buttons and then run short scripts.
 * Successful taps are seen by the listeners, and failing commands by the message of the Failure
 * they throw.
 */
#include "tools/playtest/session.h"

#include <sstream>

#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/ui/button.h"
#include "tools/playtest/objects.h"

namespace playtest {
namespace {

class SessionTest : public testing::Test {
protected:
    SessionTest() {
        // The layout holds a case for each refusal: a Buy under a hidden parent ahead of the shown
        // one, a button far outside, a hidden cover, and twelve rows of 100 in a view of 400, so
        // Row12 starts out of view.
        session.GetEngine().GetAssets().DefineTemplate("Shop", R"(
anchor: fill
+Old: {active: false, +Buy: {size: 200, Button: }}
+Card: {size: 300, +Buy: {size: 200, Button: , +Price: {Text: "<sprite name=icons/coin> 25 "}}}
+Far: {pos: [2000, 0], size: 200, Button: }
+Veil: {active: false, anchor: fill, Image: {sprite: white, hits: true}}
+List:
  pos: [0, 600]
  size: 400
  Mask:
  ScrollView: Rows
  +Rows: {anchor: fill-top, pivot: top, Column: {fit: height}, +Row$i: {repeat: 12, size: [400, 100], Button: }}
)");
        Play("spawn Shop");
    }

    // Each call is a script of its own, so the line numbers in its messages start again at 1.
    void Play(const std::string& script) {
        std::istringstream lines(script);
        session.Run(lines, "script");
    }

    static engine::Signal<>& Clicks(std::string_view path) {
        return RequireButton(path)->Get<engine::Button>()->onClick;
    }

    Session session{{.bare = true}};
};

// Row12 can be tapped only because look comes first.
TEST_F(SessionTest, TapsReachTheFirstShownMatchAndWhatLookBringsIntoView) {
    std::string clicked;
    Clicks("Card").Add([&] { clicked += "buy "; });
    Clicks("Row12").Add([&] { clicked += "row"; });
    Play("tap Shop/Buy  # not the hidden one\nexpect Shop/Price 25\nhidden Old/Buy\nlook Row12\ntap Row12");
    EXPECT_EQ(clicked, "buy row");
}

TEST_F(SessionTest, AFailureNamesItsLine) {
    Clicks("Row1").Add([] { throw std::runtime_error("spilt"); });
    const std::pair<const char*, const char*> cases[] = {
        {"\nfly", "script:2: there is no command fly"},
        {"wait", "usage: wait S"},
        {"wait soon", "'soon' is not a number"},
        {"tap Old/Buy", "Old/Buy is hidden"},
        {"tap Far", "is out of view"},
        {"tap Row12", "is out of view"},
        {"expect Price 2", R"(shows "25", not "2")"},
        {"hidden Card", "Card is shown"},
        {"tap Row1", "script:1: the game logged: spilt"},
        {"show Veil\ntap Buy", "is covered by Launcher/Canvas/OtherRoot/Shop/Veil"},
    };
    for (const auto& [script, message] : cases) {
        EXPECT_THAT([&] { Play(script); }, testing::ThrowsMessage<Failure>(testing::HasSubstr(message)));
    }
}

}  // namespace
}  // namespace playtest
