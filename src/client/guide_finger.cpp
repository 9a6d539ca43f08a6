/*
 * Shows a guide finger and takes it away again. GuideFinger creates a view under the owner and
 * starts its load without waiting. The view holds the loaded object and releases it when Remove,
 * or the end of the view itself, destroys it.
 */
#include "client/guide_finger.h"

#include <stdexcept>

#include "client/canvas_view.h"
#include "core/assets/asset_management_helper.h"
#include "engine/ui/canvas.h"

namespace game {
namespace {

const char* TemplateOf(EBeginnerGuideFingerType type) {
    switch (type) {
        case EBeginnerGuideFingerType::UI:
            return "新手引导手势UI";
        case EBeginnerGuideFingerType::UI3D:
            return "新手引导手势UI3D";
    }
    throw std::out_of_range("eBeginnerGuideFingerType");
}

}  // namespace

void BeginnerGuideFingerView::Destroy() { AssetManagementHelper::ReleaseInstance(DomainScene(), fingerGameObject); }

KoTask<> BeginnerGuideFingerViewSystem::Load(BeginnerGuideFingerView& self, EBeginnerGuideFingerType type,
                                             Handle<SceneObject> parent) {
    self.fingerGameObject =
        co_await AssetManagementHelper::InstantiateAsync(self.DomainScene(), TemplateOf(type), parent);
    // The world finger has its own canvas, which needs the main camera. As a child of the view,
    // the wrapper goes when the view goes.
    if (type == EBeginnerGuideFingerType::UI3D) self.AddChild<WrapCanvas>(self.fingerGameObject->Get<engine::Canvas>());
}

void GuideFinger::Show(Entity& owner, EBeginnerGuideFingerType type, Handle<SceneObject> parent) {
    // The first call reads false and sets the flag; each later one reads true and returns, even
    // after Remove.
    if (std::exchange(wasShown_, true)) return;
    view_ = owner.AddChild<BeginnerGuideFingerView>();
    BeginnerGuideFingerViewSystem::Load(*view_, type, parent).Coroutine();
}

void GuideFinger::Remove() {
    // Before the first Show there is no view and the flag stays false, so an early ShowIf(false,
    // ...) does not use up the one showing.
    if (view_) view_->Dispose();
}

}  // namespace game
