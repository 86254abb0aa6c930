#pragma once

#include <coroutine>
#include <functional>
#include <utility>

namespace engine {

// A timed routine: a C++20 coroutine owned by a Behaviour and resumed by the frame loop after
// every Update. Awaitables:
//   co_await NextFrame{};                 resume in the next frame
//   co_await WaitForSeconds{s};           scaled time; frozen while the time scale is 0
//   co_await WaitForSecondsRealtime{s};   unscaled time
//   co_await WaitUntil{predicate};        checked once per frame
//   co_await OtherRoutine();              run a nested routine to its end
// Every wait lasts at least until the next frame.
// g++ 12 destroys by-value lambda captures twice when the lambda is a temporary inside a
// co_await expression: name such a lambda before awaiting on it.
class Routine {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        enum class Wait { NextFrame, ScaledTime, RealTime, Predicate };
        Wait wait = Wait::NextFrame;
        double until = 0.0;
        long long frameRequested = 0;
        std::function<bool()> predicate;
        Handle child;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        bool Ready() const;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Done() const { return !handle_ || handle_.done(); }
    // Resumes the routine if what it waits for has happened; true once it has finished.
    bool Advance();
    // Runs the first segment (up to the first wait).
    void Begin();

    // Lets a routine await another one.
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}

  private:
    explicit Routine(Handle h) : handle_(h) {}
    static bool AdvanceHandle(Handle h);
    Handle handle_;
};

namespace detail {
struct TimedAwait {
    Routine::promise_type::Wait kind;
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
}  // namespace detail

struct NextFrame : detail::TimedAwait {
    NextFrame() : TimedAwait{Routine::promise_type::Wait::NextFrame, 0.0} {}
};
struct WaitForSeconds : detail::TimedAwait {
    explicit WaitForSeconds(double s) : TimedAwait{Routine::promise_type::Wait::ScaledTime, s} {}
};
struct WaitForSecondsRealtime : detail::TimedAwait {
    explicit WaitForSecondsRealtime(double s)
        : TimedAwait{Routine::promise_type::Wait::RealTime, s} {}
};
struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

}  // namespace engine
