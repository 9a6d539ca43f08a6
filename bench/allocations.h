// Counts the benchmark program's heap allocations, to show that a steady frame makes none.
#pragma once

#include <cstddef>

namespace bench {

// Calls of operator new since the program started.
std::size_t AllocationCount();

}  // namespace bench
