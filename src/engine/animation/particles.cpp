/*
 * Draws particles without storing them: each frame, a particle's path is worked out anew from its
 * seed, its index and its age. Read checks the settings and computes the bounds, Begin picks a
 * seed and resets the clock, OnUpdate moves the clock, and Draw finds which particles are alive.
 * DrawParticle draws its random numbers in a fixed order; changing that order, or adding a draw in
 * the middle, alters the look of existing effects.
 */
#include "engine/animation/particles.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/assets/fields.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/engine.h"

namespace engine {
namespace {

constexpr int kMaxCount = 1000;
constexpr float kMinSeconds = 0.05f;

// The same numbers for the same seed, every frame.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : state_(Scramble(seed)) {}

    // Keeps the top 24 bits, which a float holds exactly, so the result stays below 1. Converting
    // the full 32 bits could round up to 1.
    float Fraction() { return static_cast<float>(Next() >> 8) / (1 << 24); }
    float From(Range range) { return Lerp(range.min, range.max, Fraction()); }
    // The state just steps on by a constant, and the scrambling makes neighbouring states look
    // unrelated. Seeds that differ by 1 therefore still give different particles.
    std::uint32_t Next() { return Scramble(state_ += 0x9E3779B9u); }

private:
    static std::uint32_t Scramble(std::uint32_t bits) {
        bits = (bits ^ bits >> 16) * 0x7FEB352Du;
        bits = (bits ^ bits >> 15) * 0x846CA68Bu;
        return bits ^ bits >> 16;
    }

    std::uint32_t state_;
};

template <class Visit>
void ForEachEmitter(const SceneObject& root, const Visit& visit) {
    if (const Handle<Particles> emitter = root.Get<Particles>()) visit(*emitter);
    for (const auto& child : root.Children()) ForEachEmitter(*child, visit);
}

float Magnitude(Range range) { return std::max(std::abs(range.min), std::abs(range.max)); }

}  // namespace

void Decode(const DataNode& node, Range& range) {
    Vec2 ends;
    Decode(node, ends);
    // The ends may be written in either order: 5 and 2 become 2 to 5.
    range = {std::min(ends.x, ends.y), std::max(ends.x, ends.y)};
}

void Particles::Read(Fields& fields) {
    fields.Required("sprite", sprites_);
    fields("colors", colors_);
    fields("count", count_);
    fields("delay", delay_);
    fields("over", over_);
    fields("loop", loop_);
    fields("auto", automatic_);
    fields("life", life_);
    fields("speed", speed_);
    fields("size", size_);
    fields("rot", rotation_);
    fields("spin", spin_);
    fields("angle", angle_);
    fields("spread", spread_);
    fields("gravity", gravity_);
    fields("drag", drag_);
    fields("area", area_);
    fields("blend", blend_);
    // The curve spans 1 because it is read by progress through a particle's life, not by seconds.
    if (const DataNode* keys = fields.Take("scale")) scale_ = Curve::Read(*keys, 1, Ease::InOutSine);
    if (const DataNode* keys = fields.Take("alpha")) alpha_ = Curve::Read(*keys, 1, Ease::InOutSine);
    Renderer::Read(fields);

    // DrawParticle takes remainders by these two sizes and follows the sprite pointers, so neither
    // list may be empty and no sprite null.
    if (sprites_.empty() || std::ranges::count(sprites_, nullptr) || colors_.empty()) {
        fields.Fail("needs at least one sprite and one colour");
    }
    if (count_ < 1 || count_ > kMaxCount) fields.Fail("the count must be from 1 to " + std::to_string(kMaxCount));
    // The lower limits keep the period in Draw above 0 and the number of overlapping rounds small.
    // The negated form also turns away NaN.
    if (!(life_.min >= kMinSeconds && (over_ == 0 || over_ >= kMinSeconds) && IsFinite(OwnDuration()))) {
        fields.Fail("'life' and 'over' must be at least 0.05 s");
    }
    // Has to come after the checks, since Reach follows the sprite pointers.
    bounds_ = Reach();
}

Rect Particles::Reach() const {
    float radius = 0;
    for (const Sprite* sprite : sprites_) radius = std::max(radius, Length(sprite->Bounds().Size()));
    const float growth = std::ranges::max(scale_.keys, {}, &Curve::Key::value).value;
    // The farthest flight is speed * life + gravity * life² / 2: speed 2, gravity 4 and life 3
    // give 6 + 18 = 24. Drag is left out, as it only shortens the path.
    const float flight = (Magnitude(speed_) + std::abs(gravity_) * life_.max / 2) * life_.max;
    return Rect::AroundPivot(area_, {0.5f, 0.5f}).Grown(flight + radius * growth * Magnitude(size_));
}

void Particles::PlayAll(const SceneObject& root) {
    ForEachEmitter(root, [](Particles& emitter) { emitter.Begin(); });
}

void Particles::StopAll(const SceneObject& root) {
    // Draw shows nothing once this is false, so particles in flight vanish at once instead of
    // fading out.
    ForEachEmitter(root, [](Particles& emitter) { emitter.playing_ = false; });
}

float Particles::Duration() const {
    float longest = 0;
    ForEachEmitter(Object(), [&](const Particles& emitter) { longest = std::max(longest, emitter.OwnDuration()); });
    return longest;
}

// The seed leaves the game's own random numbers alone, yet differs between emitters that start together.
void Particles::Begin() {
    const auto frame = static_cast<std::uint32_t>(Engine::Current().FrameCount());
    const Vec3 place = Object().Position();
    // Mixing in the old seed gives a new pattern even when an emitter begins twice in one frame.
    // The factor 7 tells apart places whose x and y are swapped.
    seed_ = Dice(seed_ + frame + std::bit_cast<std::uint32_t>(place.x + 7 * place.y + speed_.max)).Next();
    elapsed_ = 0;
    playing_ = true;
}

void Particles::OnEnable() {
    // An emitter told to play while inactive, or switched off in the middle, starts from the
    // beginning here.
    if (automatic_ || playing_) Begin();
}

void Particles::OnUpdate(float deltaTime) {
    elapsed_ += deltaTime;
    if (!loop_ && elapsed_ >= OwnDuration()) playing_ = false;
}

void Particles::Draw(DrawList& list) {
    if (!playing_) return;
    list.SetBlend(blend_);
    // How long an index waits before it is born again. A burst has no spawning time, so it repeats
    // after the longest life.
    const double period = over_ > 0 ? over_ : life_.max;
    for (int index = 0; index < count_; ++index) {
        // Spreads the births evenly: 4 particles over 2 s start at 0, 0.5, 1 and 1.5 s. With
        // `over` at 0 they start together.
        const double sinceFirstBirth = elapsed_ - delay_ - static_cast<double>(over_) * index / count_;
        if (sinceFirstBirth < 0) continue;
        // Goes from the newest round back, as a life longer than the period leaves several alive.
        // With period 1, longest life 2 and 2.5 s since the first birth, rounds 2 and 1 are drawn
        // at ages 0.5 and 1.5.
        for (auto round = loop_ ? static_cast<std::int64_t>(sinceFirstBirth / period) : 0; round >= 0; --round) {
            const auto age = static_cast<float>(sinceFirstBirth - static_cast<double>(round) * period);
            // Earlier rounds are older still, so none of them can be alive.
            if (age >= life_.max) break;
            DrawParticle(list, index, static_cast<std::uint32_t>(round), age);
        }
    }
}

void Particles::DrawParticle(DrawList& list, int index, std::uint32_t round, float age) const {
    // The index stays below kMaxCount, so neighbouring rounds never share a seed, and a particle
    // keeps its seed from frame to frame.
    Dice dice(seed_ + round * kMaxCount + static_cast<std::uint32_t>(index));
    const float progress = age / dice.From(life_);
    // Draw only knows the longest life; this particle's own may be shorter.
    if (progress >= 1) return;

    // A burst gives each particle its own slice of the fan, so that none leaves a gap.
    const float slice = over_ > 0 ? dice.Fraction() : (static_cast<float>(index) + dice.Fraction()) / count_;
    // The fan is centred on the angle: 90 with a spread of 60 covers 60 to 120 degrees.
    const float heading = (angle_ + spread_ * (slice - 0.5f)) * kRadiansPerDegree;
    // Speed that decays exponentially, summed over the age. With drag 2 a particle never gets
    // farther than 0.5 s of its starting speed. Zero drag needs its own case to avoid dividing by
    // 0.
    const float coasted = drag_ > 0 ? (1 - std::exp(-drag_ * age)) / drag_ : age;
    // The braces guarantee that x is drawn before y; function arguments would not.
    Vec2 position = area_ * Vec2{dice.Fraction() - 0.5f, dice.Fraction() - 0.5f};
    position += Vec2{std::cos(heading), std::sin(heading)} * (dice.From(speed_) * coasted);
    position.y -= gravity_ * age * age / 2;

    // Drawn in its own statement, because the order of two draws within one sum is unspecified.
    const float startRotation = dice.From(rotation_);
    const float rotation = startRotation + dice.From(spin_) * age;
    const float scale = dice.From(size_) * scale_.At(progress);
    const Sprite& sprite = *sprites_[dice.Next() % sprites_.size()];
    const Color tint = colors_[dice.Next() % colors_.size()];
    list.AddSprite(sprite, Affine::From(position, rotation, {scale, scale}),
                   tint.WithAlpha(tint.a * alpha_.At(progress)));
}

}  // namespace engine
