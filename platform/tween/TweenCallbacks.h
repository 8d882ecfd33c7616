// An ordered list of tween callbacks that may grow while it runs: a callback
// added from inside a callback joins after the current pass, so the running
// function is never moved or destroyed under itself.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace pf {

class TweenCallbacks {
public:
    void Add(std::function<void()> fn) {
        if (!fn) return;
        (m_Firing > 0 ? m_Added : m_List).push_back(std::move(fn));
    }
    bool Empty() const { return m_List.empty() && m_Added.empty(); }
    // Runs each callback once, in the order added; `stop` is read between
    // callbacks so a kill from inside ends the pass.
    template <class Stop> void Fire(Stop&& stop) {
        ++m_Firing;
        for (std::size_t i = 0; i < m_List.size() && !stop(); ++i)
            m_List[i]();
        if (--m_Firing == 0 && !m_Added.empty()) {
            for (auto& fn : m_Added)
                m_List.push_back(std::move(fn));
            m_Added.clear();
        }
    }

private:
    std::vector<std::function<void()>> m_List;
    std::vector<std::function<void()>> m_Added;
    int m_Firing = 0;
};

} // namespace pf
