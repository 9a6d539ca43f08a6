// A staged effect: one clip for the objects below it, played together with their particles.
#pragma once

#include "engine/animation/clip_player.h"
#include "engine/scene/behaviour.h"

namespace engine {

// Waits for Play. Deactivating its object stops it.
class Timeline final : public Behaviour {
public:
    void Read(Fields& fields) override;

    // From the beginning.
    void Play();
    // Undoes what it changed, and clears the particles.
    void Stop();
    [[nodiscard]] bool IsPlaying() const { return playing_; }

private:
    void OnDisable() override { Stop(); }
    void OnUpdate(float deltaTime) override;

    ClipPlayer player_;
    bool playing_ = false;
};

}  // namespace engine
