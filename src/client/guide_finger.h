// The tapping finger that shows a beginner where to press.
#pragma once

#include "core/entity/entity.h"
#include "core/tasks/ko_task.h"
#include "core/util/scene_extensions.h"

namespace game {

enum class EBeginnerGuideFingerType {
    UI = 0,    // under a canvas
    UI3D = 1,  // under a plain object of the world
};

// Disposing it takes the finger away.
struct BeginnerGuideFingerView final : Entity {
    void Destroy();

    Handle<SceneObject> fingerGameObject;
};

namespace BeginnerGuideFingerViewSystem {

// The fingertip rests on the position of `parent`.
KoTask<> Load(BeginnerGuideFingerView& self, EBeginnerGuideFingerType type, Handle<SceneObject> parent);

}  // namespace BeginnerGuideFingerViewSystem

// A field for an owner that points the player at something once: a finger that has been removed never comes back.
class GuideFinger {
public:
    // The finger's view becomes a child of `owner`.
    void Show(Entity& owner, EBeginnerGuideFingerType type, Handle<SceneObject> parent);
    void Remove();
    void ShowIf(bool wanted, Entity& owner, EBeginnerGuideFingerType type, Handle<SceneObject> parent) {
        wanted ? Show(owner, type, parent) : Remove();
    }

    [[nodiscard]] bool IsShown() const { return static_cast<bool>(view_); }

private:
    Ref<BeginnerGuideFingerView> view_;
    bool wasShown_ = false;
};

}  // namespace game
