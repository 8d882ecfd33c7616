// A tween of one value read and written through a getter and a setter: floats,
// integers, 2D and 3D vectors, colours and rotations. Every transform and
// colour shortcut of the tween engine is one of these.
#pragma once

#include "platform/tween/Tween.h"
#include "platform/tween/TweenValue.h"

#include <functional>
#include <utility>

namespace pf {

template <class T> class ValueTween final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;
    using Ops = TweenValueOps<T>;

    // `mask` limits a vector tween to some components; the others are left as
    // the target has them at each step, so tweens of different axes can run together.
    ValueTween(TweenKind kind, TweenTarget target, Getter get, Setter set, const T& to, float duration,
               unsigned mask = kAllAxes)
        : Tween(kind, std::move(target), duration), m_Get(std::move(get)), m_Set(std::move(set)), m_To(to),
          m_Mask(mask) {}

    // Valid once the tween has begun (or From was applied).
    const T& StartValue() const { return m_Start; }
    const T& EndValue() const { return m_End; }

protected:
    void Capture() override {
        m_Start = m_Get();
        m_End = MergeAxes(m_Start, IsRelative() ? Ops::Add(m_Start, m_To) : m_To, m_Mask);
    }
    bool CaptureFrom(bool relative) override {
        m_End = m_Get();
        m_Start = MergeAxes(m_End, relative ? Ops::Add(m_End, m_To) : m_To, m_Mask);
        m_Set(m_Start);
        return true;
    }
    void Apply(float e, int increment) override {
        T v = increment == 0 ? Ops::Mix(m_Start, m_End, e)
                             : Ops::Mix(Ops::Step(m_Start, m_End, increment),
                                        Ops::Step(m_Start, m_End, increment + 1), e);
        if (m_Mask != kAllAxes) v = MergeAxes(m_Get(), v, m_Mask);
        m_Set(v);
    }

private:
    Getter m_Get;
    Setter m_Set;
    T m_To;
    T m_Start{};
    T m_End{};
    unsigned m_Mask;
};

} // namespace pf
