// Where sound goes. Game code plays an AudioSource instead.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct AudioClip;

// One playing of a clip. Once that is over, calls that name it do nothing.
enum class Voice : std::uint32_t {};

class Speakers {
public:
    virtual ~Speakers() = default;
    virtual Voice Play(const AudioClip& clip, bool loop, float volume) = 0;
    virtual void SetPaused(Voice voice, bool paused) = 0;
    virtual void Stop(Voice voice) = 0;
};

class RecordedSpeakers final : public Speakers {
public:
    // The names of the clips that would be heard now, oldest first.
    [[nodiscard]] std::vector<std::string> Sounding() const;

    Voice Play(const AudioClip& clip, bool loop, float volume) override;
    void SetPaused(Voice voice, bool paused) override;
    void Stop(Voice voice) override;

private:
    struct Playing {
        Voice voice;
        std::string clip;
        bool paused = false;
    };

    std::vector<Playing> playing_;
    std::uint32_t started_ = 0;
};

}  // namespace engine
