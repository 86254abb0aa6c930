#pragma once

#include <cstddef>

// Heap allocations made through operator new by this whole process so far. Linking
// AllocationCounter.cpp into a benchmark replaces the global operator new to count them.
std::size_t HeapAllocations();
