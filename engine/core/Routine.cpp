/*
 * Lets coroutines wait across frames. Awaiting stores a condition in the waiting coroutine's
 * promise and suspends it; a later Advance tests the condition and resumes the coroutine once it
 * holds. A nested routine is linked into its parent's promise as child, so Advance walks down from
 * the outermost handle and tests only the innermost condition.
 */
#include "engine/core/Routine.h"

#include <exception>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
    // A faulty routine ends; the game goes on.
    try {
        // Rethrown to learn its type. Once this returns the coroutine counts as done, so an
        // awaiting parent carries on as after a normal end.
        throw;
    } catch (const std::exception& e) {
        Debug::LogError("routine stopped by an exception: {}", e.what());
    } catch (...) {
        Debug::LogError("routine stopped by an unknown exception");
    }
}

bool Routine::promise_type::Ready() const {
    // A wait of zero seconds asked for in frame 10 still ends in frame 11 at the earliest.
    if (Time::frameCount() <= frameRequested) return false;
    switch (wait) {
        case Wait::NextFrame:
            return true;
        case Wait::ScaledTime:
            return Time::time() >= until;
        case Wait::RealTime:
            return Time::unscaledTime() >= until;
        case Wait::Predicate:
            return !predicate || predicate();
    }
    return true;
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void Routine::Begin() {
    if (handle_ && !handle_.done()) handle_.resume();
}

bool Routine::Advance() {
    return !handle_ || AdvanceHandle(handle_);
}

bool Routine::AdvanceHandle(Handle h) {
    if (h.done()) return true;
    promise_type& p = h.promise();
    if (p.child) {
        // When the child ends here the parent resumes in the same call, so nesting costs no extra
        // frame.
        if (!AdvanceHandle(p.child)) return false;
        p.child = {};  // the awaiting Routine object in the parent's frame frees it
    } else if (!p.Ready()) {
        return false;
    }
    h.resume();
    return h.done();
}

bool Routine::await_suspend(Handle parent) {
    if (!handle_) return false;
    handle_.resume();
    if (handle_.done()) return false;  // finished in its first segment: carry on at once
    parent.promise().child = handle_;
    return true;
}

void detail::TimedAwait::await_suspend(Routine::Handle h) const {
    auto& p = h.promise();
    p.wait = kind;
    p.frameRequested = Time::frameCount();
    p.predicate = nullptr;
    p.until =
        (kind == Routine::promise_type::Wait::RealTime ? Time::unscaledTime() : Time::time()) +
        seconds;
}

void WaitUntil::await_suspend(Routine::Handle h) {
    auto& p = h.promise();
    p.wait = Routine::promise_type::Wait::Predicate;
    p.frameRequested = Time::frameCount();
    p.predicate = std::move(predicate);
}

}  // namespace engine
