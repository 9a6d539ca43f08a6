/*
 * Ties each track of a clip to a live object and writes the curve values into it. Read creates the
 * bindings, Seek evaluates the curves at one moment and applies them, and Restore puts the resting
 * values back. Each binding remembers its rest and the value it wrote last. Comparing that value
 * with the present one shows whether something else has moved the object meanwhile.
 */
#include "engine/animation/clip_player.h"

#include "engine/assets/fields.h"

namespace engine {
namespace {

bool IsPosition(Channel channel) { return channel == Channel::X || channel == Channel::Y; }
bool IsScale(Channel channel) { return channel == Channel::ScaleX || channel == Channel::ScaleY; }
// Relies on the order of the Channel enumerators: Red, Green, Blue, Alpha and Fill must stay next
// to each other.
bool IsLook(Channel channel) { return channel >= Channel::Red && channel <= Channel::Fill; }

float& AxisOf(Vec3& vector, Channel channel) {
    return channel == Channel::X || channel == Channel::ScaleX ? vector.x : vector.y;
}

// Must run while the clip's file is being read, because the error goes through track.source.
SceneObject& FindTarget(const SceneObject& owner, const Clip::Track& track) {
    Handle<SceneObject> target = owner.Find(track.target);
    if (!target) target = owner.FindDescendant(track.target);
    if (!target) track.source->Fail("there is no '" + track.target + "' below '" + owner.Name() + "'");
    return *target;
}

}  // namespace

ClipPlayer::Binding::Binding(SceneObject& target, const Clip::Track& track) : target_(target), channel_(track.channel) {
    if (IsLook(channel_)) {
        look_ = LookValue(target, channel_);
        if (!look_) track.source->Fail("'" + target.Name() + "' has nothing that this could change");
    }
    rest_ = Current();
}

float ClipPlayer::Binding::Current() const {
    if (IsLook(channel_)) return look_.Get();
    if (channel_ == Channel::Rotation) return target_->LocalRotation();
    if (channel_ == Channel::Active) return target_->IsActiveSelf() ? 1 : 0;
    Vec3 vector = IsScale(channel_) ? target_->LocalScale() : target_->LocalPosition();
    return AxisOf(vector, channel_);
}

void ClipPlayer::Binding::Write(float value) {
    if (IsLook(channel_)) return look_.Set(value);
    if (channel_ == Channel::Rotation) return target_->SetLocalRotation(value);
    if (channel_ == Channel::Active) return target_->SetActive(value != 0);
    // X and Y are separate bindings, so the whole vector is read afresh and only one axis
    // replaced; the other binding's value survives.
    Vec3 vector = IsScale(channel_) ? target_->LocalScale() : target_->LocalPosition();
    AxisOf(vector, channel_) = value;
    IsScale(channel_) ? target_->SetLocalScale(vector) : target_->SetLocalPosition(vector);
}

// Scale and rotation rest as authored. A position rests wherever code or a layout last put it, and the rest
// where the clip found it.
void ClipPlayer::Binding::Apply(float value) {
    // The target may be gone by now, in which case the track falls silent.
    if (!target_) return;
    if (IsScale(channel_)) {
        value *= rest_;
    } else if (channel_ == Channel::Rotation) {
        value += rest_;
    } else if (IsPosition(channel_)) {
        // A position that differs from the last write was set by someone else and becomes the new
        // rest. With rest 100 and curve value 10 it writes 110; if a layout then puts it at 200,
        // the next write is 210. Before the first write nothing matches, so the rest is taken
        // fresh.
        if (const float current = Current(); current != written_) rest_ = current;
        value += rest_;
    } else if (!written_) {
        // Only the first write since a Restore records the rest; later ones would record the
        // animation's own output.
        rest_ = Current();
    }
    written_ = value;
    Write(value);
}

void ClipPlayer::Binding::Restore() {
    // Clearing the mark makes a second Restore do nothing and lets the next Apply take a new rest.
    const std::optional<float> written = std::exchange(written_, std::nullopt);
    if (!written || !target_) return;
    // A position that other code has changed since the last write is left where that code put it.
    if (!IsPosition(channel_) || Current() == written) Write(rest_);
}

void ClipPlayer::Read(Fields& fields, SceneObject& owner) {
    clip_.Read(fields);
    for (const Clip::Track& track : clip_.tracks) bindings_.emplace_back(FindTarget(owner, track), track);
}

void ClipPlayer::Seek(double elapsed) {
    elapsed_ = elapsed;
    const float time = clip_.CurveTime(elapsed);
    // Bindings and tracks share their indices, as Read adds one binding for each track in order.
    for (std::size_t i = 0; i < bindings_.size(); ++i) bindings_[i].Apply(clip_.tracks[i].curve.At(time));
}

void ClipPlayer::Restore() {
    for (Binding& binding : bindings_) binding.Restore();
}

}  // namespace engine
