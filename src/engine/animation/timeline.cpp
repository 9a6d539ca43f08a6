/*
 * Plays a clip together with the particle emitters at or below its object, from Play until the
 * clip is over or Stop is called.
 */
#include "engine/animation/timeline.h"

#include "engine/animation/particles.h"
#include "engine/assets/fields.h"

namespace engine {

void Timeline::Read(Fields& fields) { player_.Read(fields, Object()); }

void Timeline::Play() {
    playing_ = true;
    player_.Seek(0);
    Particles::PlayAll(Object());
}

void Timeline::Stop() {
    playing_ = false;
    player_.Restore();
    Particles::StopAll(Object());
}

void Timeline::OnUpdate(float deltaTime) {
    if (!playing_) return;
    player_.Advance(deltaTime);
    // Nothing is restored here, so the final state stays until Stop.
    if (player_.IsOver()) playing_ = false;
}

}  // namespace engine
