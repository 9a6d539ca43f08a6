// A clip tied to the objects of one instance, and how far it has played.
#pragma once

#include <optional>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/animation/look.h"

namespace engine {

class ClipPlayer {
public:
    // Reads the clip, and finds its targets at or below `owner`.
    void Read(Fields& fields, SceneObject& owner);

    // Shows the clip as it is after `elapsed` seconds, and goes on from there.
    void Seek(double elapsed);
    void Advance(float deltaTime) { Seek(elapsed_ + deltaTime); }
    // Puts back everything that it has changed.
    void Restore();

    [[nodiscard]] const Clip& GetClip() const { return clip_; }
    [[nodiscard]] double Elapsed() const { return elapsed_; }
    [[nodiscard]] bool IsOver() const { return clip_.IsOverAfter(elapsed_); }

private:
    // One track's hold on its target.
    class Binding {
    public:
        Binding(SceneObject& target, const Clip::Track& track);
        void Apply(float value);
        void Restore();

    private:
        [[nodiscard]] float Current() const;
        void Write(float value);

        Handle<SceneObject> target_;
        LookValue look_;
        Channel channel_;
        float rest_;
        std::optional<float> written_;
    };

    Clip clip_;
    std::vector<Binding> bindings_;  // One for each track.
    double elapsed_ = 0;
};

}  // namespace engine
