/*
 * Turns authored text into tracks, one curve for each animated channel of a target, and maps
 * played time onto those curves. Read takes the shared timing first, since the tracks need it,
 * then the clip's own channels, then the parts whose keys start with a slash. The clip's length is
 * settled last, from the finished curves. CurveTime then applies the delay and the loop mode.
 */
#include "engine/animation/clip.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/fields.h"

namespace engine {
namespace {

template <float Color::* kPart>
float ColorPart(const DataNode& node) {
    Color color;
    Decode(node, color);
    return color.*kPart;
}

float Switch(const DataNode& node) {
    bool on = false;
    Decode(node, on);
    return on ? 1 : 0;
}

struct ChannelKey {
    std::string_view key;
    Channel channel;
    float (*valueOf)(const DataNode&) = nullptr;
};

// A key listed more than once feeds several channels from the same node: "scale" drives both axes,
// and "color" gives three tracks that each pick their part.
constexpr ChannelKey kChannelKeys[] = {
    {"x", Channel::X},
    {"y", Channel::Y},
    {"scale", Channel::ScaleX},
    {"scale", Channel::ScaleY},
    {"scaleX", Channel::ScaleX},
    {"scaleY", Channel::ScaleY},
    {"rot", Channel::Rotation},
    {"color", Channel::Red, ColorPart<&Color::r>},
    {"color", Channel::Green, ColorPart<&Color::g>},
    {"color", Channel::Blue, ColorPart<&Color::b>},
    {"alpha", Channel::Alpha},
    {"fill", Channel::Fill},
    {"active", Channel::Active, Switch},
};

void ReadPunch(const DataNode& node, const std::string& target, float seconds, std::vector<Clip::Track>& tracks) {
    constexpr int kVibrato = 10;
    constexpr float kElasticity = 0.5f;
    Vec2 amount;
    Decode(node, amount);
    for (const auto& [channel, strength] : {std::pair(Channel::ScaleX, amount.x), {Channel::ScaleY, amount.y}}) {
        Curve curve = Curve::Punch(seconds, kVibrato, kElasticity);
        // Scale tracks multiply the resting scale, so the punch has to swing around 1: a strength
        // of 0.2 peaks at 1.2 and ends at 1.
        for (Curve::Key& key : curve.keys) key.value = 1 + key.value * strength;
        tracks.push_back({target, channel, std::move(curve), &node});
    }
}

void ReadTracks(Fields& fields, const std::string& target, float seconds, Ease ease, std::vector<Clip::Track>& tracks) {
    for (const auto& [key, channel, valueOf] : kChannelKeys) {
        const DataNode* node = fields.Take(key);
        if (!node) continue;
        Curve curve = Curve::Read(*node, seconds, ease, valueOf);
        if (channel == Channel::Active) {
            // Blending would pass through fractions, and as any value but 0 counts as active, the
            // switch would come at the wrong time.
            for (Curve::Key& curveKey : curve.keys) curveKey.ease = Ease::Step;
        }
        tracks.push_back({target, channel, std::move(curve), node});
    }
    if (const DataNode* punch = fields.Take("punch")) ReadPunch(*punch, target, seconds, tracks);
}

}  // namespace

void Clip::Read(Fields& fields) {
    float listSeconds = 1;
    Ease ease = Ease::InOutSine;
    const bool timed = fields("time", listSeconds);
    fields("delay", delay);
    fields("ease", ease);
    fields.Choice("loop", loop, {{"false", Loop::Once}, {"true", Loop::Repeat}, {"yoyo", Loop::Yoyo}});
    // Written as a negated test so that NaN fails too; the finite sum rules out infinities.
    if (!(listSeconds >= 0 && delay >= 0 && IsFinite(listSeconds + delay))) fields.Fail("a time cannot be negative");

    ReadTracks(fields, {}, listSeconds, ease, tracks);
    for (const DataNode& entry : fields.Entries()) {
        if (!entry.Key().starts_with('/')) continue;
        Fields part(*fields.Take(entry.Key()));
        Ease partEase = ease;
        part("ease", partEase);
        // Drops the slash, so "/Icon" targets "Icon". A part may set its own ease, but it shares
        // the clip's time.
        ReadTracks(part, entry.Key().substr(1), listSeconds, partEase, tracks);
        part.RefuseUnread();
    }

    // The default of 1 s spreads lists but does not stretch a clip by itself: a lone value without
    // "time" lasts 0 s, while a list of two lasts 1 s. A key later than the given time lengthens
    // the clip.
    seconds = timed ? listSeconds : 0;
    for (const Track& track : tracks) seconds = std::max(seconds, track.curve.keys.back().time);
}

float Clip::CurveTime(double elapsed) const {
    const double time = elapsed - delay;
    // A clip of no length stops here, before fmod would divide by zero.
    if (!(time > 0) || seconds == 0) return 0;
    if (loop == Loop::Once) return static_cast<float>(std::min<double>(time, seconds));
    if (loop == Loop::Repeat) return static_cast<float>(std::fmod(time, seconds));
    // Runs forth and back over twice the length: with 2 s, time 3 gives 2 - |3 - 2| = 1, on the
    // way back.
    return seconds - std::abs(static_cast<float>(std::fmod(time, 2.0 * seconds)) - seconds);
}

}  // namespace engine
