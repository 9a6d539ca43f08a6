// Every random draw of the game. Lower bounds are inclusive, upper bounds exclusive.
#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace game::RandomGenerator {

void Seed(std::uint64_t seed);

// Equal bounds give that number; an upper bound below the lower throws.
int RandomNumber(int lower, int upper);
// In [0, 0.999999].
float RandFloat01();
bool RandomBool();
int RandInt32();
std::uint32_t RandUInt32();
std::int64_t RandInt64();
std::uint64_t RandUInt64();

template <class List>
auto& RandomArray(List& list) {
    if (std::empty(list)) throw std::out_of_range("there is nothing to draw from an empty list");
    return list[RandomNumber(0, static_cast<int>(std::size(list)))];
}

// Shuffles in place.
template <class List>
void BreakRank(List& list) {
    if (std::size(list) < 2) return;
    for (auto& element : list) std::swap(element, RandomArray(list));
}

}  // namespace game::RandomGenerator
