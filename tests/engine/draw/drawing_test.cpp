/*
 * Small scenes are drawn by the software rasterizer and judged by single pixels, or by the quads
 * and batches handed to it. Show replaces the scene's one test object with a new template, and At
 * draws the frame again and returns the pixel under a world point. One fixed camera serves all
 * tests, so world points translate to the same pixels unless a test changes the surface.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/draw/camera.h"
#include "engine/draw/rasterizer.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

constexpr Pixel kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kLit{255, 255, 255, 255}, kDark{0, 0, 0, 255};

// A 108 x 192 picture, 8 pixels to a unit, with the origin in the middle.
class DrawingTest : public testing::Test {
protected:
    DrawingTest() {
        engine.SetSurfaceSize(108, 192);
        // This is half the visible height in units, so 192 pixels over 24 units give the 8 pixels
        // to a unit.
        camera.orthographicSize = 12;
    }

    SceneObject& Show(std::string_view yaml) {
        // Without this the earlier object would still be drawn and could cover the new one; the
        // handle is empty on the first call.
        if (shown) shown->Destroy();
        const std::string path = "t" + std::to_string(++made);
        engine.GetAssets().DefineTemplate(path, yaml);
        return *(shown = engine.Instantiate(path));
    }

    Pixel At(Vec2 world) {
        Picture picture;
        Rasterize(engine.Draw(), picture);
        const Vec2 point = camera.WorldToScreen(world) * engine.PixelScale();
        // Screen points count upwards and picture rows downwards, so y is turned over: the origin,
        // 96 pixels up, is row 192 - 1 - 96 = 95.
        return picture.At(int(point.x), picture.height - 1 - int(point.y));
    }

    Engine engine;
    Camera& camera = engine.GetScene().Create("camera").Add<Camera>();
    Handle<SceneObject> shown;
    int made = 0;
};

TEST_F(DrawingTest, OrderBeatsDepthBeatsTheTreeAndGroupsStayTogether) {
    const std::string red = "Sprite: {sprite: white, color: ff0000";
    const std::string green = "Sprite: {sprite: white, color: 00ff00";
    // At equal order and depth the later object wins, and a larger z lies further back. In the
    // fourth case order 9 counts only inside its group, which as a whole has order 0 and loses to
    // 1. In the last, the layer set on the parent also holds for the child, and this camera does
    // not show it above red.
    const std::pair<std::string, Pixel> cases[] = {
        {"+A: {" + red + "}}\n+B: {" + green + "}}", kGreen},
        {"+A: {" + red + "}}\n+B: {pos: [0, 0, 1], " + green + "}}", kRed},
        {"+A: {" + red + "}}\n+B: {pos: [0, 0, 1], " + green + ", order: 1}}", kGreen},
        {"+A: {SortingGroup: 0, +In: {" + red + ", order: 9}}}\n+B: {" + green + ", order: 1}}", kGreen},
        {"+A: {" + red + "}}\n+B: {layer: UI, +In: {" + green + "}}}", kRed},
    };
    for (const auto& [yaml, onTop] : cases) {
        Show(yaml);
        EXPECT_EQ(At({}), onTop) << yaml;
    }
}

TEST_F(DrawingTest, FillsAndTheFadeAmountRevealPartOfASprite) {
    SpriteRenderer& sprite = *Show("Sprite: {sprite: white, size: 8}").Get<SpriteRenderer>();
    // Clockwise from the top right.
    const auto quarters = [&] { return std::array{At({2, 2}), At({2, -2}), At({-2, -2}), At({-2, 2})}; };
    // The sprite reaches from -4 to 4, so each sample lies in the middle of a quarter. Both
    // turning fills start at the top: 0.75 clockwise leaves the upper left dark, and 0.25
    // anticlockwise lights nothing else.
    const std::tuple<FillFrom, float, std::array<Pixel, 4>> cases[] = {
        {FillFrom::Left, 0.5f, {kDark, kDark, kLit, kLit}},
        {FillFrom::Top, 0.5f, {kLit, kDark, kDark, kLit}},
        {FillFrom::Clockwise, 0.75f, {kLit, kLit, kLit, kDark}},
        {FillFrom::Anticlockwise, 0.25f, {kDark, kDark, kDark, kLit}},
    };
    for (const auto& [from, fill, expected] : cases) {
        sprite.style.fillFrom = from;
        sprite.style.fill = fill;
        EXPECT_EQ(quarters(), expected) << int(from);
    }
    sprite.SetFloat("_FadeAmount", 0.5f);
    // The lower half is lit although the last case had filled only the upper left, so the fade
    // amount takes the place of the fill.
    EXPECT_EQ(quarters(), (std::array{kDark, kLit, kLit, kDark}));
}

TEST_F(DrawingTest, TranslucentTilesMeetWithoutSeams) {
    Show("{pos: 0.03, rot: 17, scale: 1.07, Sprite: {sprite: white, size: 40, fit: tile, color: white/0.5}}");
    Picture picture;
    Rasterize(engine.Draw(), picture);
    // Half white over black is 127.5, rounded to 128. A gap between tiles would leave a darker
    // pixel and an overlap a brighter one, so every pixel must match exactly.
    EXPECT_EQ(std::ranges::count(picture.pixels, Pixel{128, 128, 128, 255}), std::ssize(picture.pixels));
}

TEST_F(DrawingTest, WhatIsOutOfViewOrNotFiniteAddsNoQuads) {
    const std::function<void(SceneObject&)> spoilers[] = {
        [](SceneObject& object) { object.SetLocalPosition({100, 0}); },
        [](SceneObject& object) { object.SetLocalPosition({NAN, 0}); },
        [](SceneObject& object) { object.SetLocalPosition({0, 0, NAN}); },
        [](SceneObject& object) { object.SetLocalScale({INFINITY, 1}); },
        [](SceneObject& object) { object.Get<SpriteRenderer>()->style.fill = NAN; },
        [](SceneObject& object) { object.Get<SpriteRenderer>()->size = Vec2{INFINITY, 1}; },
    };
    for (const auto& spoil : spoilers) {
        SceneObject& object = Show("Sprite: white");
        // Making sure of the one quad first shows that it is the spoiler that removes it.
        ASSERT_EQ(engine.Draw().Quads().size(), 1u);
        spoil(object);
        EXPECT_TRUE(engine.Draw().Quads().empty());
    }
}

TEST_F(DrawingTest, TheScreenIsAnchoredBetweenItsTwoShapesAndPointsConvertBothWays) {
    // The layout is 1080 wide where the shape allows: 540 x 1080 doubles to a height of 2160. The
    // wide surface would need only 607.5 and is held at 1920, the narrow one would need 9720 and
    // is held at 2520.
    for (const auto& [width, height, layoutHeight] :
         {std::tuple{1920, 1080, 1920}, {540, 1080, 2160}, {100, 900, 2520}}) {
        engine.SetSurfaceSize(width, height);
        EXPECT_NEAR(engine.ScreenSize().y, layoutHeight, 0.01);
        EXPECT_LT(Length(camera.ScreenToWorld(engine.ScreenSize()).XY() - camera.View().max), 1e-4f);
    }
}

TEST_F(DrawingTest, TextAndPicturesShareADrawCall) {
    Show("{Canvas: world, +Card$i: {repeat: 5, Image: white, +Label: {size: 200, Text: {text: Hi, color: ff0000}}}}");
    EXPECT_GT(engine.Draw().Quads().size(), 5u);
    // Pictures and labels alternate in the tree, so a single batch is possible only if switching
    // between them does not break it.
    EXPECT_EQ(engine.Draw().Batches().size(), 1u);
}

}  // namespace
}  // namespace engine
