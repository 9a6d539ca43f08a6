/*
 * Keeps a list of started clips in place of playing them. Nothing ends by itself: even a clip that
 * does not loop stays listed until Stop.
 */
#include "engine/services/speakers.h"

#include "engine/audio/audio_clip.h"

namespace engine {

std::vector<std::string> RecordedSpeakers::Sounding() const {
    std::vector<std::string> clips;
    for (const Playing& playing : playing_) {
        if (!playing.paused) clips.push_back(playing.clip);
    }
    return clips;
}

Voice RecordedSpeakers::Play(const AudioClip& clip, bool, float) {
    // Numbers start at 1, so a default Voice, 0, does not match the first clip played.
    playing_.push_back({Voice{++started_}, clip.name});
    return playing_.back().voice;
}

void RecordedSpeakers::SetPaused(Voice voice, bool paused) {
    for (Playing& playing : playing_) {
        if (playing.voice == voice) playing.paused = paused;
    }
}

void RecordedSpeakers::Stop(Voice voice) {
    std::erase_if(playing_, [voice](const Playing& playing) { return playing.voice == voice; });
}

}  // namespace engine
