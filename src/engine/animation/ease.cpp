/*
 * Bends linear progress into the shape of a movement and finds shapes by their content names.
 * Eased settles both ends before it picks a formula, so the formulas only see progress strictly
 * between 0 and 1. Several shapes are mirrored: the "out" form is 1 minus the "in" form of the
 * time left.
 */
#include "engine/animation/ease.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/assets/data_node.h"
#include "engine/geometry.h"

namespace engine {
namespace {

constexpr std::pair<std::string_view, Ease> kNames[] = {
    {"linear", Ease::Linear},         {"step", Ease::Step},           {"inQuad", Ease::InQuad},
    {"outQuad", Ease::OutQuad},       {"inOutQuad", Ease::InOutQuad}, {"outCubic", Ease::OutCubic},
    {"inOutSine", Ease::InOutSine},   {"inBack", Ease::InBack},       {"outBack", Ease::OutBack},
    {"outElastic", Ease::OutElastic}, {"outBounce", Ease::OutBounce},
};

float InBack(float t) {
    constexpr float kTenPercentOvershoot = 1.70158f;
    // Negative until the linear factor turns positive, which pulls back by about 0.1 near t = 0.42
    // before moving forward.
    return t * t * ((kTenPercentOvershoot + 1) * t - kTenPercentOvershoot);
}

// A fall of length 1, then three bounces under the same gravity, each half as long as the one before.
float OutBounce(float t) {
    // Counts time in lengths of the fall: the fall takes 1 and the bounces 1, 0.5 and 0.25,
    // together 2.75. Zero is the first landing.
    float time = t * 2.75f - 1;
    if (time < 0) return (time + 1) * (time + 1);
    float length = 1;
    // Finds the current bounce and the time within it. Stopping at 0.25 keeps rounding near the
    // end from starting a fourth bounce.
    for (; time > length && length > 0.25f; length /= 2) time -= length;
    // A parabola that touches 1 at both ends of the bounce. For t = 0.8 the time is 1.2, which
    // leaves 0.2 in the bounce of length 0.5: 1 - 0.2 * 0.3 = 0.94.
    return 1 - time * (length - time);
}

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0) return 0;
    // Step gets its final value only here, and the elastic formula would miss 1 by a little.
    if (t >= 1) return 1;
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::Step:
            return 0;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - left * left;
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
        case Ease::OutCubic:
            return 1 - left * left * left;
        case Ease::InOutSine:
            return (1 - std::cos(kPi * t)) / 2;
        case Ease::InBack:
            return InBack(t);
        case Ease::OutBack:
            return 1 - InBack(left);
        case Ease::OutElastic:
            return 1 - std::exp2(-10 * t) * std::cos(t * 2 * kPi / 0.3f);
        case Ease::OutBounce:
            return OutBounce(t);
    }
    return t;
}

Ease EaseNamed(std::string_view name, const DataNode& where) {
    std::string known;
    for (const auto& [candidate, ease] : kNames) {
        if (candidate == name) return ease;
    }
    // Reached only for an unknown name; the error lists the names that would have worked.
    for (const auto& entry : kNames) known.append(" ").append(entry.first);
    where.Fail("'" + std::string(name) + "' is not one of:" + known);
}

void Decode(const DataNode& node, Ease& ease) { ease = EaseNamed(node.Text(), node); }

}  // namespace engine
