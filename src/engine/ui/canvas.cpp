/*
 * Ties interface trees to the screen or the world, and applies the clip of masks. A canvas refits
 * itself when it is read, enabled or moved to another parent, and one that covers the screen also
 * registers with the event system to be refitted later.
 */
#include "engine/ui/canvas.h"

#include "engine/assets/fields.h"
#include "engine/draw/camera.h"
#include "engine/draw/sprite.h"
#include "engine/engine.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Canvas::Read(Fields& fields) {
    fields.Choice("space", coversScreen_, {{"world", false}, {"screen", true}});
    fields("onTop", sortsAtTop);
    // Fit comes last because it depends on the space read above.
    SortingGroup::Read(fields);
    Fit();
}

void Canvas::Apply(DrawState& state) const {
    if (outer_) return;
    state.layer = coversScreen_ ? kInterfaceLayer : kDefaultLayer;
    state.isLayerFixed = true;
}

bool Canvas::IsWorldSpace() const { return outer_ ? outer_->IsWorldSpace() : !coversScreen_; }

void Canvas::Fit() {
    const Handle<SceneObject> parent = Object().Parent();
    outer_ = parent ? parent->GetInParent<Canvas>() : nullptr;
    Object().SetScaleFactor(outer_ ? 1 : 1 / kPixelsPerUnit);
    if (!coversScreen_) return;
    Engine::Current().GetEventSystem().AddScreenCanvas(*this);
    CoverScreen();
}

void Canvas::CoverScreen() {
    const Vec2 screen = Engine::Current().ScreenSize();
    Object().GetOrAdd<RectTransform>().SetSize(screen);

    const Handle<Camera> camera = Camera::ForLayer(kInterfaceLayer);
    // A screen canvas inside another takes the screen's size but keeps the scale of 1 that Fit
    // gave it.
    if (outer_ || !camera) return;
    const Rect view = camera->View();
    // World units per layout pixel: a view 10 units high on a screen of 2000 gives 0.005.
    Object().SetScaleFactor(view.Height() / screen.y);
    if (Object().Position().XY() != view.Center()) Object().SetPosition(view.Center());
}

void CanvasGroup::Read(Fields& fields) {
    fields("alpha", alpha);
    fields("interactable", interactable);
    fields("hits", blocksHits);
}

void RectMask::OnCreate() { rect_ = Object().GetOrAdd<RectTransform>(); }

void RectMask::Apply(DrawState& state) const {
    if (rect_) state.clip = state.clip.Intersection(rect_->WorldRect());
}

}  // namespace engine
