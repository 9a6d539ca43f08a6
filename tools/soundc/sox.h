// Runs sox on samples in memory. Its noise is repeatable, so a recipe always renders to the same bytes.
#pragma once

#include <string>
#include <vector>

namespace soundc {

constexpr int kSampleRate = 44100;

using Samples = std::vector<float>;

// Mono.
[[nodiscard]] Samples Synthesise(const std::string& effects);
// These two take interleaved stereo.
[[nodiscard]] Samples ApplyEffects(const Samples& stereo, const std::string& effects);
void WriteWav(const Samples& stereo, const std::string& file);

}  // namespace soundc
