#include "engine/core/Parallel.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <vector>

namespace engine {

namespace {
// A few threads are plenty for a frame's pictures; more would only fight other work.
constexpr std::size_t kMostThreads = 8;
}  // namespace

std::size_t ParallelWorkers() {
#ifdef __EMSCRIPTEN__
    return 1;
#else
    return std::min(kMostThreads, std::max<std::size_t>(1, std::thread::hardware_concurrency()));
#endif
}

void ForEachInParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
#ifdef __EMSCRIPTEN__
    for (std::size_t i = 0; i < count; ++i)
        work(i);
#else
    const std::size_t threads = std::min(count, ParallelWorkers());
    std::atomic<std::size_t> next{0};
    auto drain = [&] {
        for (std::size_t i = next++; i < count; i = next++)
            work(i);
    };
    std::vector<std::thread> helpers;
    helpers.reserve(threads > 0 ? threads - 1 : 0);
    try {
        for (std::size_t t = 1; t < threads; ++t)
            helpers.emplace_back(drain);
    } catch (const std::system_error&) {
        // No more threads to be had: the ones started and this one share the work.
    }
    drain();
    for (std::thread& helper : helpers)
        helper.join();
#endif
}

}  // namespace engine
