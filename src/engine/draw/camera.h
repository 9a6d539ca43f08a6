// An upright orthographic view of some layers, centred on its object and filling the screen.
#pragma once

#include "engine/geometry.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/layers.h"

namespace engine {

// Screen points are layout pixels from the bottom left: see Engine::ScreenSize.
class Camera : public Behaviour {
public:
    // The running camera of lowest depth that draws `layer`; empty if there is none.
    static Handle<Camera> ForLayer(int layer);
    static Handle<Camera> Main() { return ForLayer(kDefaultLayer); }

    void Read(Fields& fields) override;

    [[nodiscard]] float Aspect() const;
    // The part of the world in view.
    [[nodiscard]] Rect View() const;
    [[nodiscard]] Affine WorldToScreenTransform() const;
    [[nodiscard]] Vec2 WorldToScreen(Vec3 worldPoint) const;
    // The result's z is 0.
    [[nodiscard]] Vec3 ScreenToWorld(Vec2 screenPoint) const;

    float orthographicSize = 15;  // Half the height of the view, in world units.
    float fixedWidth = 0;         // When above 0 the view has this width instead, and a taller screen shows more.
    LayerMask layers = ~MaskOf(kInterfaceLayer);
    int depth = 0;              // Cameras draw by ascending depth.
    Color background = kBlack;  // The first camera's clears the screen.

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    [[nodiscard]] float HalfHeight() const;
};

}  // namespace engine
