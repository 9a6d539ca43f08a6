/*
 * Plays clips on SDL_mixer's channels. The first sound tries to open the device, once; if that
 * fails, Play returns an empty voice from then on. Each sound started gets a new number, kept
 * under its channel, so that pausing or stopping an older voice cannot touch a sound that has
 * since taken over its channel.
 */
#include "engine/sdl/sdl_speakers.h"

#include <algorithm>
#include <utility>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/audio_clip.h"
#include "engine/geometry.h"
#include "engine/log.h"

namespace engine {

void SdlSpeakers::Open() {
    constexpr int kSampleRate = 44100, kStereo = 2, kBufferSamples = 1024;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    // With no changes allowed SDL converts as it plays, instead of resampling a whole clip when it is loaded.
    open_ = Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kBufferSamples, nullptr, 0) == 0;
    if (open_) {
        Mix_AllocateChannels(kChannels);
    } else {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

SdlSpeakers::~SdlSpeakers() {
    if (!open_) return;
    // Before the mixer closes, as SDL_mixer asks. A null from a failed load does no harm here.
    for (const auto& [file, samples] : samples_) Mix_FreeChunk(samples);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlSpeakers::SamplesOf(const AudioClip& clip) {
    // A failed load stays in the map as null, so a broken file is read and logged only once.
    const auto [entry, isNew] = samples_.try_emplace(clip.file, nullptr);
    if (isNew) {
        entry->second = Mix_LoadWAV(clip.file.c_str());
        if (!entry->second) LogError(clip.file + ": " + Mix_GetError());
    }
    return entry->second;
}

int SdlSpeakers::ChannelOf(Voice voice) const {
    const auto found = std::ranges::find(voices_, voice);
    // Channels not used yet hold the empty voice, so looking that up would otherwise find one of
    // them.
    return voice == Voice{} || found == voices_.end() ? -1 : static_cast<int>(found - voices_.begin());
}

Voice SdlSpeakers::Play(const AudioClip& clip, bool loop, float volume) {
    if (!std::exchange(triedToOpen_, true)) Open();
    Mix_Chunk* samples = open_ ? SamplesOf(clip) : nullptr;
    if (!samples) return {};
    int channel = Mix_GroupAvailable(-1);
    // Music is never the one to be dropped.
    if (channel < 0 && loop) channel = Mix_GroupNewer(-1);
    if (channel < 0) return {};
    // A channel keeps the volume of its last sound, so it is set anew for each.
    Mix_Volume(channel, static_cast<int>(Clamp01(volume) * MIX_MAX_VOLUME));
    Mix_PlayChannel(channel, samples, loop ? -1 : 0);
    return voices_[static_cast<std::size_t>(channel)] = Voice{++started_};
}

void SdlSpeakers::SetPaused(Voice voice, bool paused) {
    if (const int channel = ChannelOf(voice); channel >= 0) paused ? Mix_Pause(channel) : Mix_Resume(channel);
}

void SdlSpeakers::Stop(Voice voice) {
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_HaltChannel(channel);
}

}  // namespace engine
