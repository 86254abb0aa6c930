/*
 * Bounds how far the CPU runs ahead of the GPU by queueing one fence per presented frame and
 * waiting on the oldest when the queue grows too long. The OpenGL functions are looked up once and
 * wrapped in callbacks, so the queue itself knows nothing of OpenGL. Without fences, both
 * presenting and destruction do nothing here.
 */
#include "engine/render/FramesInFlight.h"

#include <SDL2/SDL.h>

#include <cstdint>

namespace engine {

namespace {

// From the OpenGL sync objects (OpenGL 3.2, ARB_sync, OpenGL ES 3.0).
using GlSync = void*;
constexpr unsigned kSyncGpuCommandsComplete = 0x9117;
constexpr unsigned kSyncFlushCommandsBit = 0x1;
// A frame's fence that takes longer than this is given up on rather than freezing the game.
constexpr std::uint64_t kMostWaitNs = 1'000'000'000;

using FenceSyncFn = GlSync (*)(unsigned, unsigned);
using ClientWaitSyncFn = unsigned (*)(GlSync, unsigned, std::uint64_t);
using DeleteSyncFn = void (*)(GlSync);

bool HasSyncObjects() {
    if (!SDL_GL_GetCurrentContext()) return false;
    if (SDL_GL_ExtensionSupported("GL_ARB_sync")) return true;
    int profile = 0, major = 0;
    SDL_GL_GetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, &profile);
    SDL_GL_GetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, &major);
    return profile == SDL_GL_CONTEXT_PROFILE_ES && major >= 3;
}

}  // namespace

std::optional<FramesInFlight::Fences> FramesInFlight::OfCurrentGl() {
    // Support is checked first because a driver may hand out a non-null address for a function it
    // does not support.
    if (!HasSyncObjects()) return std::nullopt;
    auto fenceSync = reinterpret_cast<FenceSyncFn>(SDL_GL_GetProcAddress("glFenceSync"));
    auto clientWaitSync =
        reinterpret_cast<ClientWaitSyncFn>(SDL_GL_GetProcAddress("glClientWaitSync"));
    auto deleteSync = reinterpret_cast<DeleteSyncFn>(SDL_GL_GetProcAddress("glDeleteSync"));
    if (!fenceSync || !clientWaitSync || !deleteSync) return std::nullopt;
    return Fences{
        .make = [fenceSync] { return fenceSync(kSyncGpuCommandsComplete, 0); },
        .waitAndDrop =
            [clientWaitSync, deleteSync](void* fence) {
                // The flush bit sends the fence to the GPU, which might otherwise never reach it.
                // The result is not read: a fence that times out after one second is dropped like
                // a finished one.
                clientWaitSync(fence, kSyncFlushCommandsBit, kMostWaitNs);
                deleteSync(fence);
            },
    };
}

FramesInFlight::~FramesInFlight() {
    // Sync objects belong to the context: freed while it still stands.
    if (!fences_) return;
    for (void* fence : pending_)
        fences_->waitAndDrop(fence);
}

void FramesInFlight::Presented() {
    if (!fences_) return;
    if (void* fence = fences_->make()) pending_.push_back(fence);
    // With a bound of 2, the third fence makes the queue 3 long, so the first is waited for and
    // two remain.
    while (pending_.size() > most_) {
        fences_->waitAndDrop(pending_.front());
        pending_.pop_front();
    }
}

}  // namespace engine
