/*
 * Checks where interface rectangles end up, in whole screen pixels. Each test builds a small tree
 * from YAML, then compares boxes that OnScreen derives by taking a rectangle from world space
 * through the interface camera. Some expectations follow a Step and others come straight after a
 * change, and that difference is part of what is tested.
 */
#include <cmath>

#include "engine/draw/camera.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/interface_fixture.h"

namespace engine {
namespace {

class Layout : public InterfaceFixture {
protected:
    // Left, bottom, right and top on the screen, to the nearest pixel.
    using Box = std::array<long, 4>;
    // Rounding to whole pixels lets the expected boxes be exact integers despite the float
    // transforms.
    Box OnScreen(std::string_view name) {
        const Affine toScreen = Camera::ForLayer(kInterfaceLayer)->WorldToScreenTransform();
        const Rect rect = toScreen.Bounds(The<RectTransform>(name).WorldRect());
        return {std::lround(rect.min.x), std::lround(rect.min.y), std::lround(rect.max.x), std::lround(rect.max.y)};
    }
};

TEST_F(Layout, AnchorsFollowTheScreenActiveOrNot) {
    Show(R"(
+Corner: {active: false, anchor: top-right, pos: [-100, -50], size: [80, 40]}
+Bar: {anchor: fill-bottom, pivot: bottom, size: [0, 200], +Inside: {inset: [10, 20, 30, 40], pivot: top-left}}
)");
    // The top right corner (1080, 1920) moved by (-100, -50) gives a centre of (980, 1870), and
    // half of 80 by 40 lies on each side.
    EXPECT_EQ(OnScreen("Corner"), (Box{940, 1850, 1020, 1890}));
    engine.SetSurfaceSize(450, 1050);
    Step();
    // A 450 by 1050 surface keeps the width at 1080 units, so the height becomes 1080 * 1050 / 450
    // = 2520 and the corner rises by 600.
    EXPECT_EQ(OnScreen("Corner"), (Box{940, 2450, 1020, 2490}));
    // The inset runs left, top, right, bottom: in a bar of 1080 by 200 it leaves 10 to 1050 across
    // and 40 to 180 upwards.
    EXPECT_EQ(OnScreen("Inside"), (Box{10, 40, 1050, 180}));
    EXPECT_EQ(The<RectTransform>("Corner").AnchoredPosition(), (Vec2{-100, -50}));

    The<RectTransform>("Corner").Stretch();
    EXPECT_EQ(OnScreen("Corner"), (Box{0, 0, 1080, 2520}));
}

TEST_F(Layout, AnchorsHoldThroughReparentingAndCloning) {
    SceneObject& window = Spawn("anchor: fill\n+Pin: {anchor: bottom-left, pos: [50, 60], size: 20}");
    window.SetParent(screen, false);
    EXPECT_EQ(OnScreen("Pin"), (Box{40, 50, 60, 70}));

    SceneObject& box = Spawn("size: 200", screen);
    engine.GetScene().Clone(*window.Find("Pin"), box).SetName("Copy");
    // The box spans 440 to 640 and 860 to 1060, so the same offset of (50, 60) now counts from
    // (440, 860).
    EXPECT_EQ(OnScreen("Copy"), (Box{480, 910, 500, 930}));

    // With true the pin keeps its place on the screen, unlike the call with false above, which
    // keeps its offset from the anchor.
    window.Find("Pin")->SetParent(box, true);
    EXPECT_EQ(OnScreen("Pin"), (Box{40, 50, 60, 70}));
}

TEST_F(Layout, NestedGroupsSettleWithinOneFrame) {
    Show(R"(
+Page:
  anchor: top-left
  pivot: top-left
  size: [340, 0]
  Column: {spacing: 10, padding: 5, fit: height, stretch: true}
  +Tiles: {Grid: {spacing: 10, fit: height}, size: 0, +Tile$i: {repeat: 4, size: 100}}
  +Badge: {floating: true, size: 500}
  +Buttons: {size: [0, 60], Row: {spacing: 20, align: right}, +Yes: {size: 40}, +No: {size: 60}}
)");
    // The height is 5 + 210 + 10 + 60 + 5 = 290: two rows of tiles, the spacing, the buttons and
    // the padding. The floating badge takes no room.
    EXPECT_EQ(OnScreen("Page"), (Box{0, 1630, 340, 1920}));
    // Three tiles and two gaps fill 320 of the inner 330, so the fourth starts a second row, and
    // the spare 10 is split between the sides.
    EXPECT_EQ(OnScreen("Tile4"), (Box{10, 1705, 110, 1805}));
    EXPECT_EQ(OnScreen("Yes"), (Box{215, 1645, 255, 1685}));

    The<RectTransform>("Tile2").Object().SetActive(false);
    Step();
    // Without the second tile the fourth becomes third in a single row, and the page shrinks by
    // 110.
    EXPECT_EQ(OnScreen("Tile4"), (Box{230, 1815, 330, 1915}));
    EXPECT_EQ(OnScreen("Page"), (Box{0, 1740, 340, 1920}));

    The<RectTransform>("Tile2").Object().SetActive(true);
    The<LayoutGroup>("Page").Rebuild();
    // No Step comes between, so rebuilding the page must also settle the grid inside it.
    EXPECT_EQ(OnScreen("Page"), (Box{0, 1630, 340, 1920}));
}

TEST_F(Layout, ARectangleCanFollowItsText) {
    Show("+Note: {size: [300, 0], Text: {text: Fresh, size: 40, wrap: true, fit: height}}");
    EXPECT_EQ(The<RectTransform>("Note").Size(), (Vec2{300, 40}));
    The<Text>("Note").SetText("今天的冰淇淋真好吃");
    // Nine characters of 40 need about 360, more than the width of 300, so a second line adds 48.
    // The size is right without a frame in between.
    EXPECT_EQ(The<RectTransform>("Note").Size(), (Vec2{300, 88}));
}

}  // namespace
}  // namespace engine
