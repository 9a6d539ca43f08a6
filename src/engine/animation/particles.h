// A burst or a stream of small sprites.
//
// No particle is stored. Each one's flight is worked out from its number and the time when it is drawn, so an
// emitter that is out of view costs one addition a frame. Particles live in the emitter's local space.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/renderer.h"

namespace engine {

// A number drawn afresh for each particle. In content: [min, max], or one number.
struct Range {
    float min = 0;
    float max = min;
};
void Decode(const DataNode& node, Range& range);

// Unless its template says `auto: false`, it starts afresh whenever its object is activated.
class Particles final : public Renderer {
public:
    void Read(Fields& fields) override;
    [[nodiscard]] Rect LocalBounds() const override { return playing_ ? bounds_ : Rect{}; }
    void Draw(DrawList& list) override;

    // These three take in the emitters below this one too.
    void Play() { PlayAll(Object()); }
    void Stop() { StopAll(Object()); }
    // Seconds from Play until the last particle of one round is gone.
    [[nodiscard]] float Duration() const;

    [[nodiscard]] bool IsPlaying() const { return playing_; }

    // Every emitter at or below `root`.
    static void PlayAll(const SceneObject& root);
    static void StopAll(const SceneObject& root);

private:
    void OnEnable() override;
    void OnDisable() override { playing_ = false; }
    void OnUpdate(float deltaTime) override;

    void Begin();
    [[nodiscard]] float OwnDuration() const { return delay_ + over_ + life_.max; }
    [[nodiscard]] Rect Reach() const;
    void DrawParticle(DrawList& list, int index, std::uint32_t round, float age) const;

    std::vector<const Sprite*> sprites_;
    std::vector<Color> colors_{kWhite};
    int count_ = 10;
    float delay_ = 0;
    float over_ = 0;
    bool loop_ = false;
    bool automatic_ = true;
    Range life_{0.8f};
    Range speed_{2};
    Range size_{1};
    Range rotation_;
    Range spin_;
    float angle_ = 90;
    float spread_ = 360;
    float gravity_ = 0;
    float drag_ = 0;
    Vec2 area_;
    Curve scale_{{{0, 1, Ease::Linear}}};
    Curve alpha_{{{0.7f, 1, Ease::Linear}, {1, 0, Ease::Linear}}};
    Blend blend_ = Blend::Normal;
    Rect bounds_;

    double elapsed_ = 0;
    std::uint32_t seed_ = 0;
    bool playing_ = false;
};

}  // namespace engine
