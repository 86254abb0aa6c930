#pragma once

#include <cstddef>
#include <functional>

namespace engine {

// Calls work(0) .. work(count - 1), spread over worker threads where the platform has them
// (one at a time on the calling thread in the browser build), and returns when all are done.
// The calls must not touch what another call or the caller touches meanwhile.
void ForEachInParallel(std::size_t count, const std::function<void(std::size_t)>& work);
// How many threads it shares a long list among: 1 in the browser build.
std::size_t ParallelWorkers();

}  // namespace engine
