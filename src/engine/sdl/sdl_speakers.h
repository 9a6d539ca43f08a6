// Sound through the system's default device.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include "engine/services/speakers.h"

struct Mix_Chunk;

namespace engine {

// Without a sound device it is silent, and says nothing about it.
class SdlSpeakers final : public Speakers {
public:
    SdlSpeakers();
    ~SdlSpeakers() override;

    Voice Play(const AudioClip& clip, bool loop, float volume) override;
    void SetPaused(Voice voice, bool paused) override;
    void Stop(Voice voice) override;

private:
    // Few enough that a flurry of effects over the music cannot add up to clipping. One too many is dropped.
    static constexpr int kChannels = 8;

    [[nodiscard]] Mix_Chunk* SamplesOf(const AudioClip& clip);
    // -1 when it has none.
    [[nodiscard]] int ChannelOf(Voice voice) const;

    bool open_ = false;
    std::map<std::string, Mix_Chunk*> samples_;  // By file; null for one that failed to load.
    std::array<Voice, kChannels> voices_{};
    std::uint32_t started_ = 0;
};

}  // namespace engine
