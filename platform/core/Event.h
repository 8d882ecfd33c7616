// A multicast notification, as the game's classes own them (static members).
// Handlers may join or leave while it is raised: a raise calls the handlers
// that were joined when it began, skipping those whose target has died.
#pragma once

#include "platform/core/Delegate.h"

#include <algorithm>
#include <vector>

namespace pf {

template <class... A> class Event {
public:
    using Handler = Delegate<void(A...)>;

    void Add(const Handler& handler) {
        if (handler.IsSet()) m_Handlers.push_back(handler);
    }
    // Removes the last joined copy of the handler, as a multicast delegate does.
    void Remove(const Handler& handler) {
        for (auto it = m_Handlers.rbegin(); it != m_Handlers.rend(); ++it) {
            if (*it == handler) {
                m_Handlers.erase(std::next(it).base());
                return;
            }
        }
    }
    Event& operator+=(const Handler& h) {
        Add(h);
        return *this;
    }
    Event& operator-=(const Handler& h) {
        Remove(h);
        return *this;
    }
    bool Contains(const Handler& handler) const {
        return std::find(m_Handlers.begin(), m_Handlers.end(), handler) != m_Handlers.end();
    }

    void Invoke(A... args) {
        Prune();
        if (m_Handlers.empty()) return;
        const std::vector<Handler> snapshot = m_Handlers;
        for (const Handler& h : snapshot)
            h(args...);
    }
    void operator()(A... args) { Invoke(args...); }

    void Clear() { m_Handlers.clear(); }
    std::size_t Count() const {
        return static_cast<std::size_t>(std::count_if(m_Handlers.begin(), m_Handlers.end(),
                                                      [](const Handler& h) { return h.IsAlive(); }));
    }
    bool IsEmpty() const { return Count() == 0; }

private:
    void Prune() {
        m_Handlers.erase(std::remove_if(m_Handlers.begin(), m_Handlers.end(),
                                        [](const Handler& h) { return !h.IsAlive(); }),
                         m_Handlers.end());
    }

    std::vector<Handler> m_Handlers;
};

} // namespace pf
