/*
 * Steers a voice of the speakers and times it by itself: Play sets secondsLeft_, OnUpdate counts
 * it down and stops at zero, and the speakers are not asked whether they have finished.
 */
#include "engine/audio/audio_source.h"

#include <limits>

#include "engine/assets/assets.h"
#include "engine/assets/fields.h"
#include "engine/engine.h"

namespace engine {
namespace {

Speakers& Output() { return *Engine::Current().GetServices().speakers; }

}  // namespace

void AudioSource::Read(Fields& fields) {
    if (const DataNode* name = fields.Take("clip"); name && !name->IsNull()) {
        clip = Engine::Current().GetAssets().Find<AudioClip>(name->Text());
        if (!clip) name->Fail("there is no sound '" + name->Text() + "'");
    }
    fields("loop", loop);
    fields("volume", volume);
}

void AudioSource::Play() {
    if (!clip || !IsRunning()) return;
    if (state_ == State::Paused) {
        Output().SetPaused(voice_, false);
    } else {
        // Ends a voice still playing before voice_ is overwritten.
        Stop();
        voice_ = Output().Play(*clip, loop, volume);
        // Infinity stays infinite however much is subtracted, so a loop ends only through Stop.
        secondsLeft_ = loop ? std::numeric_limits<float>::infinity() : clip->seconds;
    }
    state_ = State::Playing;
}

void AudioSource::Pause() {
    if (state_ != State::Playing) return;
    state_ = State::Paused;
    Output().SetPaused(voice_, true);
}

void AudioSource::Stop() {
    if (std::exchange(state_, State::Stopped) != State::Stopped) Output().Stop(voice_);
}

void AudioSource::OnUpdate(float deltaTime) {
    if (state_ != State::Playing) return;
    secondsLeft_ -= deltaTime;
    if (secondsLeft_ <= 0) Stop();
}

void AudioSource::OnApplicationPause(bool paused) {
    // Leaves state_ alone, so that a source paused by Pause stays silent when the application
    // resumes.
    if (state_ == State::Playing) Output().SetPaused(voice_, paused);
}

}  // namespace engine
