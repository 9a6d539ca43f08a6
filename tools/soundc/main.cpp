// soundc INSTRUMENTS RECIPE OUTPUT: renders a sound recipe to a WAV file.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <numbers>
#include <stdexcept>

#include "score.h"
#include "sox.h"

namespace soundc {
namespace {

// It pads every mix at first; Render later folds this tail onto the start of a loop or trims its
// silent end.
constexpr double kTailSeconds = 4;  // longer than any note and its reverberation
// Leaves the master effects room to raise the level; the second Normalise sets the final one.
constexpr double kHeadroomGain = 0.25;
// Compared with samples after the headroom gain and the master effects, but before the final gain.
constexpr float kSilence = 2e-4f;

// Rounds to a whole frame before doubling, so the index is even and lands on a left sample: 0.5 s
// is frame 22050, index 44100.
std::size_t StereoIndex(double seconds) { return 2 * static_cast<std::size_t>(std::llround(seconds * kSampleRate)); }

Samples MixNotes(const Score& score) {
    Samples mix(StereoIndex(score.seconds + kTailSeconds));
    // The key is the filled-in effect chain, so notes of equal pitch and length share one run of
    // sox.
    std::map<std::string, Samples> synthesised;
    for (const Note& note : score.notes) {
        // Maps pan from -1..1 to 0..pi/2, which keeps the summed power constant: the centre gives
        // both sides 0.707 of the gain.
        const double angle = (note.pan + 1) * std::numbers::pi / 4;
        const auto left = static_cast<float>(note.gain * std::cos(angle));
        const auto right = static_cast<float>(note.gain * std::sin(angle));
        for (const std::string& layer : note.layers) {
            Samples& samples = synthesised[layer];
            if (samples.empty()) samples = Synthesise(layer);
            const std::size_t start = StereoIndex(note.start);
            // The layer is mono and the mix stereo, hence the 2. The writes through `out` rely on
            // this check.
            if (start + 2 * samples.size() > mix.size()) throw std::runtime_error("rings for too long: " + layer);
            float* out = &mix[start];
            for (const float sample : samples) {
                *out++ += sample * left;
                *out++ += sample * right;
            }
        }
    }
    return mix;
}

void Normalise(Samples& samples, double peakGain) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    if (peak == 0) throw std::runtime_error("the recipe is silent");
    const auto gain = static_cast<float>(peakGain / peak);
    for (float& sample : samples) sample *= gain;
}

void FoldTailOntoStart(Samples& stereo, std::size_t length) {
    // With a length of 4, sample 5 is added to sample 1. An even length keeps left on left.
    for (std::size_t i = length; i < stereo.size(); ++i) stereo[i % length] += stereo[i];
    stereo.resize(length);
}

void TrimSilence(Samples& stereo) {
    std::size_t end = stereo.size();
    while (end > 0 && std::abs(stereo[end - 1]) < kSilence) --end;
    // An odd end means that the last audible sample is a left one, so its right partner is kept
    // too.
    stereo.resize(end + end % 2);
}

Samples Render(const Score& score) {
    Samples stereo = MixNotes(score);
    Normalise(stereo, kHeadroomGain);
    stereo = ApplyEffects(stereo, score.master);
    score.loop ? FoldTailOntoStart(stereo, StereoIndex(score.seconds)) : TrimSilence(stereo);
    // Must follow the folding, which can raise the peak. A result trimmed to nothing throws here.
    Normalise(stereo, score.peakGain);
    return stereo;
}

}  // namespace
}  // namespace soundc

int main(int argc, char** argv) {
    try {
        if (argc != 4) throw std::runtime_error("usage: soundc INSTRUMENTS RECIPE OUTPUT");
        soundc::WriteWav(soundc::Render(soundc::ReadScore(argv[1], argv[2])), argv[3]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "soundc: %s\n", error.what());
        return 1;
    }
}
