/*
 * Drives coroutines by hand, each held as an entry in one vector until its frame is destroyed.
 * Starting one adds an entry and resumes it at once; after a suspension the wait left in its
 * promise is completed with a deadline, step number or awaited child, and Step tests that to
 * decide on the next resume. Calls nest, since a resumed routine may start or stop others, so a
 * depth counter holds back erasure until the outermost call ends.
 */
#include "platform/core/RoutineRunner.h"

#include "platform/core/Component.h"
#include "platform/core/FrameClock.h"

#include <algorithm>

namespace pf {

RoutineRunner::~RoutineRunner() {
    for (Entry& e : m_Entries)
        Finish(e);
}

// Takes over the handle, which Finish later destroys. The address in ownerKey still matches after
// the owner's death, when the weak handle reads empty; hasOwner tells a dead owner from none.
RoutineId RoutineRunner::Add(Component* owner, Routine::Handle h, std::shared_ptr<bool> done) {
    Entry e;
    e.id = m_NextId++;
    e.ownerKey = owner;
    e.owner = owner;
    e.hasOwner = owner != nullptr;
    e.handle = h;
    e.done = std::move(done);
    e.startFrame = m_Clock.FrameCount();
    m_Entries.push_back(std::move(e));
    return m_Entries.back().id;
}

RoutineId RoutineRunner::Start(Component* owner, Routine routine) {
    if (!routine.IsValid()) return 0;
    const RoutineId id = Add(owner, routine.Release(), nullptr);
    Resume(m_Entries.size() - 1);
    // The entry may already be erased, so the check goes by id; ids begin at 1, which leaves 0
    // free for "ended".
    return IsRunning(id) ? id : 0;
}

void RoutineRunner::Resume(std::size_t index) {
    ++m_Depth;
    // While this is set, Stop only marks the entry, because a coroutine frame must not be
    // destroyed while it executes.
    m_Entries[index].running = true;
    Routine::Handle h = m_Entries[index].handle;
    h.resume();
    // The routine may have started others, so the vector may have moved.
    auto it = std::find_if(m_Entries.begin(), m_Entries.end(), [h](const Entry& e) { return e.handle == h; });
    if (it != m_Entries.end()) {
        it->running = false;
        AfterSuspend(static_cast<std::size_t>(it - m_Entries.begin()));
    }
    --m_Depth;
    if (m_Depth == 0) Compact();
}

void RoutineRunner::AfterSuspend(std::size_t index) {
    Entry& e = m_Entries[index];
    if (e.stopped) return;
    if (e.handle.done()) {
        Finish(e);
        return;
    }
    auto& wait = e.handle.promise().wait;
    // Each co_await resets the wait, so its deadline is fixed once: 0.5 seconds begun at game time
    // 2.0 gives 2.5, and the first step at or past that resumes it.
    if (wait.kind == detail::WaitKind::GameTime && !wait.deadlineSet) {
        wait.deadline = m_Clock.TimeExact() + wait.seconds;
        wait.deadlineSet = true;
    } else if (wait.kind == detail::WaitKind::RealTime && !wait.deadlineSet) {
        wait.deadline = m_Clock.RealTimeExact() + wait.seconds;
        wait.deadlineSet = true;
    }
    wait.frame = m_StepCount;
    if (wait.kind == detail::WaitKind::Child) {
        Routine child = std::move(e.handle.promise().child);
        auto done = std::make_shared<bool>(false);
        wait.childDone = done;
        Component* owner = e.hasOwner ? e.owner.Get() : nullptr;
        const bool hasOwner = e.hasOwner;
        if (!child.IsValid() || (hasOwner && !owner)) {
            *done = true;
            return;
        }
        // The child's entry sits behind its parent's, so a child that runs to its end during a
        // step is noticed by the parent at the next one.
        Add(owner, child.Release(), done);
        Resume(m_Entries.size() - 1);
    }
}

// Stopping sets the flag too, so a parent awaiting a stopped child goes on. Clearing the handle
// makes a second call harmless.
void RoutineRunner::Finish(Entry& e) {
    if (e.done) *e.done = true;
    if (e.handle) e.handle.destroy();
    e.handle = {};
    e.stopped = true;
}

bool RoutineRunner::Ready(Entry& e) {
    auto& wait = e.handle.promise().wait;
    switch (wait.kind) {
    case detail::WaitKind::None:
    case detail::WaitKind::NextFrame:
        // A wait begun at step 5 is over at step 6.
        return m_StepCount > wait.frame;
    case detail::WaitKind::GameTime:
        return m_Clock.TimeExact() >= wait.deadline;
    case detail::WaitKind::RealTime:
        return m_Clock.RealTimeExact() >= wait.deadline;
    case detail::WaitKind::Until:
        return !wait.condition || wait.condition();
    case detail::WaitKind::While:
        return !wait.condition || !wait.condition();
    case detail::WaitKind::Child:
        return !wait.childDone || *wait.childDone;
    }
    return true;
}

void RoutineRunner::Step() {
    ++m_StepCount;
    ++m_Depth;
    // Only routines that existed when the step began, by id, so ones started now wait a frame.
    std::vector<RoutineId> ids;
    ids.reserve(m_Entries.size());
    for (const Entry& e : m_Entries)
        if (!e.stopped) ids.push_back(e.id);
    for (RoutineId id : ids) {
        auto it =
            std::find_if(m_Entries.begin(), m_Entries.end(), [id](const Entry& e) { return e.id == id; });
        if (it == m_Entries.end() || it->stopped) continue;
        if (it->hasOwner && !it->owner) {
            Finish(*it);
            continue;
        }
        if (Ready(*it)) Resume(static_cast<std::size_t>(it - m_Entries.begin()));
    }
    --m_Depth;
    if (m_Depth == 0) Compact();
}

void RoutineRunner::Stop(RoutineId id) {
    for (Entry& e : m_Entries) {
        if (e.id != id || e.stopped) continue;
        if (e.running)
            e.stopped = true; // destroyed once it suspends
        else
            Finish(e);
    }
    if (m_Depth == 0) Compact();
}

// A null owner matches the routines started without one.
void RoutineRunner::StopAllOf(const Component* owner) {
    for (Entry& e : m_Entries) {
        if (e.ownerKey != owner || e.stopped) continue;
        if (e.running)
            e.stopped = true;
        else
            Finish(e);
    }
    if (m_Depth == 0) Compact();
}

bool RoutineRunner::IsRunning(RoutineId id) const {
    return std::any_of(m_Entries.begin(), m_Entries.end(),
                       [id](const Entry& e) { return e.id == id && !e.stopped; });
}

std::size_t RoutineRunner::Count() const {
    return static_cast<std::size_t>(
        std::count_if(m_Entries.begin(), m_Entries.end(), [](const Entry& e) { return !e.stopped; }));
}

void RoutineRunner::Compact() {
    // Routines stopped during their own run still hold a frame here, which must be destroyed
    // before the entry and its handle are erased.
    for (Entry& e : m_Entries)
        if (e.stopped && e.handle && !e.running) Finish(e);
    m_Entries.erase(std::remove_if(m_Entries.begin(), m_Entries.end(),
                                   [](const Entry& e) { return e.stopped && !e.running; }),
                    m_Entries.end());
}

} // namespace pf
