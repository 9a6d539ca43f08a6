/*
 * Builds keyed curves from content or from a formula, and evaluates them. The three forms of
 * content end up as the same list of keys, which is never empty and never goes back in time. At
 * depends on both rules: it looks at the first and last key unchecked and walks forward to the
 * pair around the asked time.
 */
#include "engine/animation/curve.h"

#include <algorithm>
#include <cstdlib>

#include "engine/assets/data_node.h"
#include "engine/geometry.h"

namespace engine {
namespace {

float NumberOf(const DataNode& node) { return static_cast<float>(node.Number()); }

Curve::Key ReadTimedKey(const DataNode& entry, float value, Ease ease) {
    const char* text = entry.Key().c_str();
    char* rest = nullptr;
    const float time = std::strtof(text, &rest);
    // An unmoved end pointer means that the key has no number in front. What follows the number
    // names an ease, so "0.2 outBack" overrides the default that a plain "0.2" takes.
    if (rest == text || !IsFinite(time) || time < 0) entry.Fail("is not a time");
    while (*rest == ' ') ++rest;
    return {time, value, *rest ? EaseNamed(rest, entry) : ease};
}

}  // namespace

Curve Curve::Read(const DataNode& node, float seconds, Ease ease, float (*valueOf)(const DataNode&)) {
    if (!valueOf) valueOf = NumberOf;
    Curve curve;
    if (node.IsScalar()) {
        curve.keys.push_back({0, valueOf(node), ease});
    } else if (node.IsList()) {
        // Three values over 1 s land at 0, 0.5 and 1. Counting at least two items keeps a single
        // value from dividing 0 by 0.
        const auto gaps = static_cast<float>(std::max<std::size_t>(node.Items().size(), 2) - 1);
        for (const DataNode& item : node.Items()) {
            curve.keys.push_back({static_cast<float>(curve.keys.size()) / gaps * seconds, valueOf(item), ease});
        }
    } else {
        for (const DataNode& entry : node.Entries()) {
            const Key key = ReadTimedKey(entry, valueOf(entry), ease);
            // Equal times are allowed and make the curve jump.
            if (!curve.keys.empty() && key.time < curve.keys.back().time) entry.Fail("comes before the previous key");
            curve.keys.push_back(key);
        }
    }
    if (curve.keys.empty()) node.Fail("needs at least one value");
    return curve;
}

// Each swing takes longer than the one before, and is weaker by an equal step.
Curve Curve::Punch(float seconds, int vibrato, float elasticity) {
    const int swings = std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds));
    Curve curve{{{0, 0, Ease::OutQuad}}};
    for (int swing = 1; swing <= swings; ++swing) {
        // The running sum 1 + 2 + ... over its total makes each swing longer. For 5 swings over 1
        // s the keys lie at about 0.07, 0.2, 0.4, 0.67 and 1, and with elasticity 0.5 their values
        // are 1, -0.4, 0.6, -0.2 and 0.
        const float share = static_cast<float>(swing * (swing + 1)) / static_cast<float>(swings * (swings + 1));
        const float strength = swing == swings ? 0 : 1 - static_cast<float>(swing - 1) / static_cast<float>(swings);
        curve.keys.push_back({seconds * share, swing % 2 ? strength : -strength * Clamp01(elasticity), Ease::OutQuad});
    }
    return curve;
}

float Curve::At(float time) const {
    const Key* from = keys.data();
    const Key* const last = &keys.back();
    // This return also bounds the walk below: a time before the last key is sure to meet a later
    // key, so from[1] stays inside the list.
    if (time >= last->time) return last->value;
    if (!(time > from->time)) return from->value;
    while (from[1].time <= time) ++from;
    const Key& to = from[1];
    // The walk stops with from->time <= time < to.time, so the divisor is above 0 even where keys
    // share a time.
    return Lerp(from->value, to.value, Eased(to.ease, (time - from->time) / (to.time - from->time)));
}

}  // namespace engine
