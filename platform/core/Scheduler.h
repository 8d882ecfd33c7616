// Delayed calls. Invokes run on game time (they stand still at time scale 0),
// real-time calls on unscaled time. Calls with an owner are cancelled with it
// and never run after the owner is destroyed.
#pragma once

#include "platform/core/Handle.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace pf {

class Component;
class FrameClock;

using InvokeId = std::uint64_t;

class Scheduler {
public:
    explicit Scheduler(const FrameClock& clock) : m_Clock(clock) {}

    // `repeat` > 0 calls again every `repeat` seconds until cancelled.
    InvokeId Invoke(Component* owner, float delay, std::function<void()> fn, float repeat = 0,
                    std::string tag = {});
    InvokeId InvokeRealtime(Component* owner, float delay, std::function<void()> fn);

    void Cancel(InvokeId id);
    void CancelAllOf(const Component* owner);
    void CancelTagged(const Component* owner, const std::string& tag);
    bool IsPending(InvokeId id) const;
    bool HasPendingOf(const Component* owner) const;
    std::size_t Count() const { return m_Calls.size(); }

    // Runs the calls that are due, in due order (then in the order they were made).
    void Step();

private:
    struct Call {
        InvokeId id = 0;
        const Component* ownerKey = nullptr;
        Handle<Component> owner;
        bool hasOwner = false;
        bool realTime = false;
        double due = 0;
        float repeat = 0;
        std::string tag;
        std::function<void()> fn;
    };
    InvokeId Add(Call call);

    const FrameClock& m_Clock;
    std::vector<Call> m_Calls;
    InvokeId m_NextId = 1;
};

} // namespace pf
