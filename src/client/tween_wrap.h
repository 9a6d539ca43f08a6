// Tweens that a routine can wait for. The wait is on the game clock, apart from the tween: a pause holds only the wait,
// and a cancelled token ends only the wait.
#pragma once

#include "core/tasks/ko_cancellation_token.h"
#include "core/tasks/ko_task.h"
#include "core/util/scene_extensions.h"
#include "engine/animation/ease.h"

namespace game::TweenWrap {

KoTask<> DoMoveWrap(Handle<SceneObject> object, Vec3 end, float seconds, engine::Ease ease,
                    KoCancellationToken token = {});
// `graphic` is an image, a text or a sprite.
KoTask<> DoFadeWrap(Handle<engine::Behaviour> graphic, float alpha, float seconds, KoCancellationToken token = {});

}  // namespace game::TweenWrap
