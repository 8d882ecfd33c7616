// Keeps the running timed routines of one engine and resumes those whose wait
// is over, once per frame.
#pragma once

#include "platform/core/Handle.h"
#include "platform/core/Routine.h"

#include <cstdint>
#include <vector>

namespace pf {

class Component;
class FrameClock;

using RoutineId = std::uint64_t;

class RoutineRunner {
public:
    explicit RoutineRunner(const FrameClock& clock) : m_Clock(clock) {}
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    // Runs the routine to its first wait; returns 0 when it ended there.
    RoutineId Start(Component* owner, Routine routine);
    void Stop(RoutineId id);
    void StopAllOf(const Component* owner);
    bool IsRunning(RoutineId id) const;
    std::size_t Count() const;

    // Resumes every routine whose wait is over (started ones wait at least a frame).
    void Step();

private:
    struct Entry {
        RoutineId id = 0;
        const Component* ownerKey = nullptr;
        Handle<Component> owner;
        bool hasOwner = false;
        Routine::Handle handle;
        std::shared_ptr<bool> done; // watched by a parent that awaits this routine
        std::int64_t startFrame = 0;
        bool stopped = false;
        bool running = false;
    };

    bool Ready(Entry& e);
    void Resume(std::size_t index);
    void AfterSuspend(std::size_t index);
    void Finish(Entry& e);
    RoutineId Add(Component* owner, Routine::Handle h, std::shared_ptr<bool> done);
    void Compact();

    const FrameClock& m_Clock;
    std::vector<Entry> m_Entries;
    RoutineId m_NextId = 1;
    int m_Depth = 0;
    std::int64_t m_StepCount = 0; // a next-frame wait ends at the step after the one it began in
};

} // namespace pf
