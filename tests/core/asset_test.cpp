/*
 * Tests loading by key, the pool of scene objects, particle effects and scene changes on a bare
 * framework. The fixture defines one template and registers two keys, one leading to it and one
 * leading nowhere. The tests then load or fetch through those keys and run frames by hand to let
 * tweens and effects advance.
 */
#include "core/assets/asset_management_helper.h"
#include "core/assets/game_object_pool_container.h"
#include "core/assets/particle_view_component.h"
#include "engine/animation/tween.h"
#include "tests/support/bare_framework.h"
#include "tests/support/traced_test.h"

namespace game {
namespace {

struct AssetTest : TracedTest {
    AssetTest() {
        game.engine.GetAssets().DefineTemplate("test/spark", "Particles: {sprite: white, life: 0.25}");
        resources.referenceContainer->Add("火花", "test/spark");
        // A registered key whose path has no template behind it, as opposed to a key that was not
        // registered at all.
        resources.referenceContainer->Add("lost", "test/nothing");
    }

    static Handle<SceneObject> Fetch() {
        return GameObjectPoolContainerSystem::FetchAsync(ScenePool(), "火花", nullptr).GetResult();
    }

    BareFramework game;
    // Declared after game, because the root scene exists only once the framework is up.
    ResourcesComponent& resources = Root::Scene().Require<ResourcesComponent>();
};

TEST_F(AssetTest, OnlyAKeyThatNamesNothingFailsALoad) {
    EXPECT_NE(ResourcesComponentSystem::Load<engine::Template>(resources, "火花"), nullptr);
    // A known key yields null when the asset is of another kind or absent. An unknown key throws,
    // and so does instantiating from a key with no template.
    EXPECT_EQ(ResourcesComponentSystem::Load<engine::Sprite>(resources, "火花"), nullptr);
    EXPECT_EQ(ResourcesComponentSystem::Load<engine::Sprite>(resources, "lost"), nullptr);

    const auto unknown = AssetManagementHelper::LoadAssetAsync<engine::Sprite>(Root::Scene(), "unknown");
    EXPECT_THROW(unknown.GetResult(), std::invalid_argument);
    EXPECT_THROW(AssetManagementHelper::InstantiateAsync(Root::Scene(), "lost").GetResult(), std::invalid_argument);
}

TEST_F(AssetTest, ARecycledInstanceComesBackOnceAndWithoutItsTweens) {
    const auto first = Fetch();
    // Lasts a second, longer than the object stays in use, so a tween that survived recycling
    // would move it during the frames below.
    engine::tween::LocalMove(*first, {5, 5}, 1);
    GameObjectPoolContainerSystem::Recycle(ScenePool(), first);
    // The second return must be ignored. If the pool stored the object twice, both fetches below
    // would hand out the same instance.
    GameObjectPoolContainerSystem::Recycle(ScenePool(), first);
    EXPECT_FALSE(first->IsActiveSelf());

    EXPECT_EQ(Fetch(), first);
    EXPECT_NE(Fetch(), first);
    game.RunFrames(2);
    EXPECT_EQ(first->LocalPosition(), Vec3{});
}

TEST_F(AssetTest, AnEffectReturnsToThePoolWhenItHasPlayed) {
    auto& particles = Root::Scene().AddComponent<ParticleViewComponent>();
    const auto played = ParticleViewComponentSystem::PlayAsync(particles, "火花", nullptr);
    // The particles live 0.25 seconds: the effect still plays after one frame and is over after
    // the second.
    game.RunFrames(1);
    EXPECT_FALSE(played.IsCompleted());
    game.RunFrames(1);
    EXPECT_NO_THROW(played.GetResult());
    // The finished instance hangs under the pool's root again, ready to be fetched.
    EXPECT_EQ(ScenePool().poolRoot->ChildCount(), 1);
}

TEST_F(AssetTest, LoadingASceneSparesOnlyWhatIsKept) {
    const Handle<SceneObject> stray = game.engine.GetScene().Create("Stray");
    ResourcesComponentSystem::LoadScene(resources, "火花");
    // A handle turns false once its object is destroyed, so this shows the stray went with the old
    // scene while the pool's root survived.
    EXPECT_FALSE(stray);
    EXPECT_TRUE(ScenePool().poolRoot);
    EXPECT_TRUE(game.engine.GetScene().Find("火花"));
}

}  // namespace
}  // namespace game
