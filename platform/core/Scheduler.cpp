/*
 * Keeps delayed calls in one list, in the order they were made, each with an absolute due time on
 * the game clock or the real-time clock. Step collects the ids of the due calls, sorts them, and
 * looks each one up again before running it, so a callback may add or cancel calls. Calls added
 * during a step wait for a later one.
 */
#include "platform/core/Scheduler.h"

#include "platform/core/Component.h"
#include "platform/core/FrameClock.h"

#include <algorithm>

namespace pf {

InvokeId Scheduler::Add(Call call) {
    call.id = m_NextId++;
    m_Calls.push_back(std::move(call));
    return m_Calls.back().id;
}

InvokeId Scheduler::Invoke(Component* owner, float delay, std::function<void()> fn, float repeat,
                           std::string tag) {
    Call c;
    // The raw pointer serves only as a key to compare when cancelling; the handle tells whether
    // the owner still exists.
    c.ownerKey = owner;
    c.owner = owner;
    c.hasOwner = owner != nullptr;
    // A negative delay counts as 0, which makes the call due at the next Step.
    c.due = m_Clock.TimeExact() + std::max(0.f, delay);
    c.repeat = repeat;
    c.tag = std::move(tag);
    c.fn = std::move(fn);
    return Add(std::move(c));
}

InvokeId Scheduler::InvokeRealtime(Component* owner, float delay, std::function<void()> fn) {
    Call c;
    c.ownerKey = owner;
    c.owner = owner;
    c.hasOwner = owner != nullptr;
    c.realTime = true;
    c.due = m_Clock.RealTimeExact() + std::max(0.f, delay);
    c.fn = std::move(fn);
    return Add(std::move(c));
}

void Scheduler::Cancel(InvokeId id) {
    std::erase_if(m_Calls, [id](const Call& c) { return c.id == id; });
}

void Scheduler::CancelAllOf(const Component* owner) {
    std::erase_if(m_Calls, [owner](const Call& c) { return c.ownerKey == owner; });
}

void Scheduler::CancelTagged(const Component* owner, const std::string& tag) {
    std::erase_if(m_Calls, [&](const Call& c) { return c.ownerKey == owner && c.tag == tag; });
}

bool Scheduler::IsPending(InvokeId id) const {
    return std::any_of(m_Calls.begin(), m_Calls.end(), [id](const Call& c) { return c.id == id; });
}

bool Scheduler::HasPendingOf(const Component* owner) const {
    return std::any_of(m_Calls.begin(), m_Calls.end(),
                       [owner](const Call& c) { return c.ownerKey == owner; });
}

void Scheduler::Step() {
    const double now = m_Clock.TimeExact();
    const double realNow = m_Clock.RealTimeExact();
    auto isDue = [&](const Call& c) { return c.due <= (c.realTime ? realNow : now); };

    std::vector<InvokeId> due;
    for (const Call& c : m_Calls)
        if (isDue(c)) due.push_back(c.id);
    // Nothing has been removed from the list yet, so both lookups succeed.
    std::stable_sort(due.begin(), due.end(), [&](InvokeId a, InvokeId b) {
        auto find = [&](InvokeId id) {
            return std::find_if(m_Calls.begin(), m_Calls.end(), [id](const Call& c) { return c.id == id; });
        };
        return find(a)->due < find(b)->due;
    });

    for (InvokeId id : due) {
        auto it = std::find_if(m_Calls.begin(), m_Calls.end(), [id](const Call& c) { return c.id == id; });
        if (it == m_Calls.end()) continue; // cancelled by an earlier call
        // An empty handle alone could also mean a call made without an owner; hasOwner tells the
        // two apart.
        if (it->hasOwner && !it->owner) {
            m_Calls.erase(it);
            continue;
        }
        std::function<void()> fn;
        if (it->repeat > 0) {
            // Counts from the old due time, so late frames cause no drift. Due at 1.0 with repeat
            // 0.5, a step at 2.2 runs it once and sets 1.5; it catches up one run per step.
            it->due += it->repeat;
            // Copied because the callback may cancel its own call, which would destroy the stored
            // function while it runs.
            fn = it->fn;
        } else {
            fn = std::move(it->fn);
            m_Calls.erase(it);
        }
        if (fn) fn();
    }
}

} // namespace pf
