/*
 * Each function starts an engine tween without keeping hold of it, then waits for the same length
 * in milliseconds: 0.5 seconds becomes a wait of 500.
 */
#include "client/tween_wrap.h"

#include "core/time/time_scale_component.h"
#include "engine/animation/tween.h"

namespace game::TweenWrap {

KoTask<> DoMoveWrap(Handle<SceneObject> object, Vec3 end, float seconds, engine::Ease ease, KoCancellationToken token) {
    engine::tween::Move(*object, end, seconds).SetEase(ease);
    co_await WaitScaled(ToMilliseconds(seconds), token);
}

KoTask<> DoFadeWrap(Handle<engine::Behaviour> graphic, float alpha, float seconds, KoCancellationToken token) {
    engine::tween::Fade(graphic->Object(), alpha, seconds);
    co_await WaitScaled(ToMilliseconds(seconds), token);
}

}  // namespace game::TweenWrap
