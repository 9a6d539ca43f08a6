/*
 * Feeds ints, floats and bools from one shared 64-bit engine, with RandomNumber as the single
 * place that draws from it, so the same seed and the same order of calls repeat the same results.
 */
#include "core/util/random_generator.h"

#include <climits>
#include <random>

#include <fmt/core.h>

namespace game::RandomGenerator {
namespace {

std::mt19937_64 generator;

}  // namespace

void Seed(std::uint64_t seed) { generator.seed(seed); }

int RandomNumber(int lower, int upper) {
    if (upper < lower) throw std::invalid_argument(fmt::format("no number lies from {} up to {}", lower, upper));
    // The distribution includes both ends, hence upper - 1. Equal bounds would give it an inverted
    // range, so they return early and use up no draw.
    return lower == upper ? lower : std::uniform_int_distribution(lower, upper - 1)(generator);
}

float RandFloat01() {
    constexpr int kSteps = 1'000'000;
    return static_cast<float>(RandomNumber(0, kSteps)) / kSteps;
}

bool RandomBool() { return RandomNumber(0, 2) == 0; }
int RandInt32() { return RandomNumber(0, INT_MAX); }
std::uint32_t RandUInt32() { return static_cast<std::uint32_t>(RandInt32()); }
std::int64_t RandInt64() { return static_cast<std::int64_t>(RandUInt64()); }

std::uint64_t RandUInt64() {
    // A statement of its own fixes the high half as the first draw; within one expression the
    // order would be unspecified.
    const std::uint64_t upper = RandUInt32();
    return upper << 32 | RandUInt32();
}

}  // namespace game::RandomGenerator
