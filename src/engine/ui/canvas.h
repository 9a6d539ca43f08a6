// The roots of interface trees, and the scopes that fade, lock and clip a part of one.
#pragma once

#include "engine/draw/renderer.h"

namespace engine {

class Camera;
class RectTransform;

// Everything below it is measured in layout pixels and drawn in the order of the tree, by one camera. A screen canvas
// covers the view of the interface camera; a world canvas stands in the world like any other object. One inside
// another only sorts.
class Canvas : public SortingGroup {
public:
    Canvas() { ignoresDepth = true; }

    void Read(Fields& fields) override;
    void Apply(DrawState& state) const override;

    // That of the outermost canvas.
    [[nodiscard]] bool IsWorldSpace() const;

    // When set, only touches seen through this camera reach the canvas.
    Handle<Camera> eventCamera;

protected:
    void OnEnable() override { Fit(); }
    void OnParentChanged() override { Fit(); }

private:
    friend class EventSystem;

    void Fit();
    void CoverScreen();

    Handle<Canvas> outer_;
    bool coversScreen_ = false;
};

// Fades or locks everything at and below its object.
class CanvasGroup : public DrawScope {
public:
    void Read(Fields& fields) override;
    void Apply(DrawState& state) const override { state.tint.a *= Clamp01(alpha); }

    float alpha = 1;
    bool interactable = true;  // When false its controls do nothing, but still stop touches.
    bool blocksHits = true;    // When false touches pass through it.
};

// Clips the drawing and the touches below it to its object's rectangle.
class RectMask : public DrawScope {
public:
    void Apply(DrawState& state) const override;

protected:
    void OnCreate() override;

private:
    Handle<RectTransform> rect_;
};

}  // namespace engine
