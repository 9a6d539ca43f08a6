/*
 * Maps between world and screen from the object's position and half the view's height. Everything
 * is worked out anew at each call, so it follows a changed screen or object at once. Cameras are
 * listed with the drawer from OnEnable to OnDisable, and ForLayer chooses among those.
 */
#include "engine/draw/camera.h"

#include "engine/assets/fields.h"
#include "engine/draw/scene_drawer.h"
#include "engine/engine.h"

namespace engine {

Handle<Camera> Camera::ForLayer(int layer) {
    Camera* best = nullptr;
    for (Camera* camera : Engine::Current().GetDrawer().Cameras()) {
        // Of equal depths, the first in the drawer's list wins.
        if ((camera->layers & MaskOf(layer)) && (!best || camera->depth < best->depth)) best = camera;
    }
    return best;
}

void Camera::Read(Fields& fields) {
    fields("size", orthographicSize);
    fields("width", fixedWidth);
    fields("depth", depth);
    fields("background", background);
    if (std::vector<std::string> names; fields("layers", names)) {
        // A given list replaces the default mask instead of adding to it.
        layers = 0;
        for (const std::string& name : names) layers |= MaskOf(LayerNamed(name));
    }
}

float Camera::Aspect() const {
    const Vec2 screen = Engine::Current().ScreenSize();
    return screen.x / screen.y;
}

// A fixed width of 20 on a screen twice as wide as high gives 20 / 2 / 2 = 5.
float Camera::HalfHeight() const { return fixedWidth > 0 ? fixedWidth / 2 / Aspect() : orthographicSize; }

Rect Camera::View() const {
    const Vec2 center = Object().Position().XY();
    const Vec2 reach{HalfHeight() * Aspect(), HalfHeight()};
    return {center - reach, center + reach};
}

Affine Camera::WorldToScreenTransform() const {
    const Vec2 screen = Engine::Current().ScreenSize();
    const float scale = screen.y / (2 * HalfHeight());
    // Puts the object's position at the middle of the screen.
    return {{scale, 0}, {0, scale}, screen / 2 - Object().Position().XY() * scale};
}

Vec2 Camera::WorldToScreen(Vec3 worldPoint) const { return WorldToScreenTransform().Point(worldPoint.XY()); }

Vec3 Camera::ScreenToWorld(Vec2 screenPoint) const { return WorldToScreenTransform().Inverse().Point(screenPoint); }

void Camera::OnEnable() { Engine::Current().GetDrawer().AddCamera(*this); }

void Camera::OnDisable() { Engine::Current().GetDrawer().RemoveCamera(*this); }

}  // namespace engine
