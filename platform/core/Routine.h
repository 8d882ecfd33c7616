// Timed routines: C++20 coroutines that a component starts and the engine
// resumes once per frame, after the per-frame hooks. A routine runs to its
// first wait inside the start call and is stopped (its frame destroyed) when
// its component's object is switched off or destroyed.
//
//   pf::Routine Blink() {
//       co_await pf::WaitSeconds{0.5f};     // game time: stands still at time scale 0
//       co_await pf::WaitRealSeconds{1.f};  // real time
//       co_await pf::NextFrame{};
//       co_await pf::WaitUntil{[this] { return m_Ready; }};
//       co_await OtherRoutine();            // runs it and waits for its end
//   }
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace pf {

struct NextFrame {};
struct WaitSeconds {
    float seconds = 0;
};
struct WaitRealSeconds {
    float seconds = 0;
};
struct WaitUntil {
    std::function<bool()> condition;
};
struct WaitWhile {
    std::function<bool()> condition;
};

class Routine;

namespace detail {
enum class WaitKind { None, NextFrame, GameTime, RealTime, Until, While, Child };

struct RoutineWait {
    WaitKind kind = WaitKind::None;
    double seconds = 0; // relative until the runner fixes the deadline
    double deadline = 0;
    bool deadlineSet = false;
    std::int64_t frame = 0;
    std::function<bool()> condition;
    std::shared_ptr<bool> childDone;
};

struct RoutinePromise;
} // namespace detail

class Routine {
public:
    using promise_type = detail::RoutinePromise;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : m_Handle(h) {}
    Routine(Routine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Destroy();
            m_Handle = std::exchange(other.m_Handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    bool IsValid() const { return static_cast<bool>(m_Handle); }
    bool IsDone() const { return !m_Handle || m_Handle.done(); }
    Handle Release() { return std::exchange(m_Handle, {}); }

private:
    void Destroy() {
        if (m_Handle) m_Handle.destroy();
        m_Handle = {};
    }
    Handle m_Handle;
};

namespace detail {

struct RoutinePromise {
    RoutineWait wait;
    Routine child; // a routine awaited by this one, handed to the runner

    Routine get_return_object() { return Routine(Routine::Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }

    std::suspend_always await_transform(NextFrame) {
        wait = {};
        wait.kind = WaitKind::NextFrame;
        return {};
    }
    std::suspend_always await_transform(WaitSeconds w) {
        wait = {};
        wait.kind = WaitKind::GameTime;
        wait.seconds = w.seconds;
        return {};
    }
    std::suspend_always await_transform(WaitRealSeconds w) {
        wait = {};
        wait.kind = WaitKind::RealTime;
        wait.seconds = w.seconds;
        return {};
    }
    std::suspend_always await_transform(WaitUntil w) {
        wait = {};
        wait.kind = WaitKind::Until;
        wait.condition = std::move(w.condition);
        return {};
    }
    std::suspend_always await_transform(WaitWhile w) {
        wait = {};
        wait.kind = WaitKind::While;
        wait.condition = std::move(w.condition);
        return {};
    }
    std::suspend_always await_transform(Routine r) {
        wait = {};
        wait.kind = WaitKind::Child;
        child = std::move(r);
        return {};
    }
};

} // namespace detail
} // namespace pf
