// Sound through the system's default device.
#pragma once

#include <array>
#include <map>
#include <string>

#include "engine/services/speakers.h"

struct Mix_Chunk;

namespace engine {

// Opens the device for the first sound. Without one it is silent, and that is no error.
class SdlSpeakers final : public Speakers {
public:
    ~SdlSpeakers() override;

    Voice Play(const AudioClip& clip, bool loop, float volume) override;
    void SetPaused(Voice voice, bool paused) override;
    void Stop(Voice voice) override;

private:
    // Few, so that a flurry of effects does not pile up into noise. One too many is dropped.
    static constexpr int kChannels = 8;

    void Open();
    [[nodiscard]] Mix_Chunk* SamplesOf(const AudioClip& clip);
    // -1 when it has none.
    [[nodiscard]] int ChannelOf(Voice voice) const;

    bool triedToOpen_ = false;
    bool open_ = false;
    std::map<std::string, Mix_Chunk*> samples_;  // By file; null for one that failed to load.
    std::array<Voice, kChannels> voices_{};
    std::uint32_t started_ = 0;
};

}  // namespace engine
