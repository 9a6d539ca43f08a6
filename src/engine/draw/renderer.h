// The behaviours that take part in drawing: renderers, which add quads, and scopes, which affect a whole subtree.
//
// Each camera draws the running renderers of its layers by ascending sorting order, then from far to near (z),
// then in the order of the tree. A sorting group takes one place in that order for everything below it.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/geometry.h"
#include "engine/scene/behaviour.h"

namespace engine {

class DrawList;

class Renderer : public Behaviour {
public:
    Renderer() { drawRole_ = DrawRole::Renderer; }

    // Reads "color" and "order". Call it after reading the field that the short form stands for.
    void Read(Fields& fields) override;

    // A local rectangle that holds all it draws. Draw is not called while that is out of view.
    [[nodiscard]] virtual Rect LocalBounds() const { return kEverywhere; }
    // What the list multiplies all that it draws by.
    [[nodiscard]] virtual Color Tint() const { return color; }
    // Must not change the scene.
    virtual void Draw(DrawList& list) = 0;

    // Named numbers of this renderer alone. One never set reads as 0.
    void SetFloat(std::string_view name, float value);
    [[nodiscard]] float GetFloat(std::string_view name) const;

    Color color;
    int sortingOrder = 0;

protected:
    std::vector<std::pair<std::string, float>> properties_;
};

// What a subtree inherits while it is drawn.
struct DrawState {
    Color tint;
    Rect clip = kEverywhere;  // In world space.
    int layer = 0;
    bool isLayerFixed = false;  // The objects below are drawn on this layer, whatever their own.
};

// Changes how its own object and everything below is drawn: a mask narrows the clip, a fading group the tint.
class DrawScope : public Behaviour {
public:
    DrawScope() { drawRole_ = DrawRole::Scope; }

    virtual void Apply(DrawState&) const {}

private:
    friend class SceneDrawer;
    friend class SortingGroup;

    bool isSortingGroup_ = false;
};

// A canvas is one of these too.
class SortingGroup : public DrawScope {
public:
    SortingGroup() { isSortingGroup_ = true; }

    // Reads "order".
    void Read(Fields& fields) override;

    int sortingOrder = 0;
    bool ignoresDepth = false;  // Its members' z plays no part in their order.
    bool sortsAtTop = false;    // It is ordered among the camera's own members, even when inside another group.
};

}  // namespace engine
