/*
 * Converts world positions to the UI camera's space and flies pooled objects across the UI. The
 * conversions all end in PositionMapToUICoords. The flights pair each tween with a wait of the
 * same length, and an object goes back to the pool only after its last tween has had its time. The
 * waits are unscaled, so the game's time scale does not stretch them.
 */
#include "ui/kit/ui_util.h"

#include <cmath>
#include <vector>

#include "client/camera_view.h"
#include "core/assets/game_object_pool_container.h"
#include "core/time/time_scale_component.h"
#include "core/util/random_generator.h"
#include "engine/animation/tween.h"
#include "engine/draw/camera.h"
#include "ui/kit/currency_bar.h"

namespace game::UIUtil {
namespace {

namespace tween = engine::tween;

constexpr float kSpreadSeconds = 0.5f;
constexpr float kLandSeconds = 0.7f;

constexpr float kGrowSeconds = 0.8f;
constexpr float kFlightSeconds = 1;
constexpr float kPunchSeconds = 0.3f;
constexpr Vec3 kPunch{0.2f, 0.2f, 0.2f};

Vec2 RandomInsideUnitCircle() {
    // The square root spreads the points evenly over the area. A random 0.25 gives radius 0.5, and
    // the circle within that radius holds just a quarter of the area. Without the root, points
    // would crowd the centre.
    const float radius = std::sqrt(RandomGenerator::RandFloat01());
    const float angle = RandomGenerator::RandFloat01() * 2 * engine::kPi;
    return Vec2{std::cos(angle), std::sin(angle)} * radius;
}

}  // namespace

Vec3 PositionMapToUICoords(const SceneObject& plane, Vec3 position, const engine::Camera& worldCamera,
                           const engine::Camera& uiCamera) {
    // Goes from the world to the screen and from there into the UI camera's space. The depth is
    // replaced by the plane's own, so the result lies level with it.
    return {uiCamera.ScreenToWorld(worldCamera.WorldToScreen(position)).XY(), plane.Position().z};
}

Vec3 PositionAtZeroMapToUICoords(const SceneObject& plane, const engine::Camera& worldCamera,
                                 const engine::Camera& uiCamera) {
    return PositionMapToUICoords(plane, {}, worldCamera, uiCamera);
}

Vec3 ObjectPositionMapToUICoordsFromEntity(const Entity& any, const SceneObject& plane, Vec3 position) {
    const auto& cameras = any.DomainScene().Require<CameraViewComponent>();
    return PositionMapToUICoords(plane, position, *cameras.mainCamera, *cameras.uiCamera);
}

Vec3 PositionAtZeroMapToUICoordsFromEntity(const Entity& any, const SceneObject& plane) {
    return ObjectPositionMapToUICoordsFromEntity(any, plane, {});
}

KoVoid FlyCurrency(EntityScene& scene, Vec3 start, int count, bool isMoney) {
    const Handle<SceneObject> layer = scene.Require<UIComponent>().OtherRoot;
    const char* key = isMoney ? GameObjectPoolPath::FlyMoneyParticle : GameObjectPoolPath::FlyGemParticle;
    // Read once before the first wait, so all icons head for the same point.
    const Vec3 end = UICurrencyBarSystem::LandingPoint(isMoney).Position();

    std::vector<Handle<SceneObject>> icons;
    for (int i = 0; i < count; ++i) {
        // Icons are fetched one after another, so the first may already be spreading while later
        // ones load.
        const auto icon = co_await GameObjectPoolContainerSystem::FetchAsync(ScenePool(), key, layer);
        icon->SetPosition(start);
        tween::MoveBy(*icon, RandomInsideUnitCircle(), kSpreadSeconds);
        icons.push_back(icon);
    }
    // Counted from the last icon, which has only just begun to spread; the earlier ones are done
    // by then.
    co_await WaitUnscaled(ToMilliseconds(kSpreadSeconds));
    // Each flight is started without waiting for the one before, so the icons travel together.
    for (const auto& icon : icons) MoveToEnd(scene, icon, end).Coroutine();
}

KoTask<> MoveToEnd(EntityScene& scene, Handle<SceneObject> icon, Vec3 end) {
    tween::Move(*icon, end, kLandSeconds);
    // Recycling any sooner would return the icon to the pool in mid-flight.
    co_await WaitUnscaled(ToMilliseconds(kLandSeconds));
    GameObjectPoolContainerSystem::Recycle(scene.Require<GameObjectPoolContainer>(), icon);
}

KoVoid FlyObjAndPunch(EntityScene& scene, Handle<SceneObject> object, Vec3 end, Handle<SceneObject> target) {
    // Starts from nothing and grows to full size before it moves. With 0.8 s of growth and 1 s of
    // flight, the target is punched about 1.8 s after the start.
    object->SetLocalScale({});
    tween::Scale(*object, engine::kUnitScale, kGrowSeconds);
    co_await WaitUnscaled(ToMilliseconds(kGrowSeconds));
    tween::Move(*object, end, kFlightSeconds);
    co_await WaitUnscaled(ToMilliseconds(kFlightSeconds));
    GameObjectPoolContainerSystem::Recycle(scene.Require<GameObjectPoolContainer>(), object);
    tween::PunchScale(*target, kPunch, kPunchSeconds);
}

}  // namespace game::UIUtil
