/*
 * Replaces the program's global operator new and delete with versions built on malloc and free, so
 * that a shared atomic counter rises with every call.
 */
#include "bench/allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> count = 0;

}  // namespace

std::size_t bench::AllocationCount() { return count; }

void* operator new(std::size_t size) {
    ++count;
    // malloc(0) may return null, which would pass for a failure, so an empty request takes one
    // byte.
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
