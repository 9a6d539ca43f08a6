// Plays one clip, once or in a loop.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/behaviour.h"
#include "engine/services/speakers.h"

namespace engine {

// Sounds only while its object is active and the application is not paused. Its state follows the frame time, so
// it is the same with and without a sound device.
class AudioSource final : public Behaviour {
public:
    void Read(Fields& fields) override;

    // Goes on from where it was paused, or else from the beginning. Does nothing without a clip or while inactive.
    void Play();
    void Pause();
    void Stop();
    [[nodiscard]] bool IsPlaying() const { return state_ == State::Playing; }

    const AudioClip* clip = nullptr;
    bool loop = false;  // As `volume`, it counts from the next start.
    float volume = 1;

private:
    enum class State { Stopped, Playing, Paused };

    void OnUpdate(float deltaTime) override;
    void OnDisable() override { Stop(); }
    void OnApplicationPause(bool paused) override;

    State state_ = State::Stopped;
    Voice voice_{};
    float secondsLeft_ = 0;
};

}  // namespace engine
