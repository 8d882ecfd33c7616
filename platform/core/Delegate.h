// A callable with an identity. Two delegates made from the same (object,
// method) compare equal, so a handler can be removed with a fresh copy. A
// delegate bound to a scene object or component stops running once its target
// is destroyed.
#pragma once

#include "platform/core/Handle.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>

namespace pf {

namespace detail {
inline std::uint64_t NextDelegateId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}
template <class C, class = void> struct HasLifetime : std::false_type {};
template <class C>
struct HasLifetime<C, std::void_t<decltype(std::declval<const C&>().GetLifetime())>> : std::true_type {};
} // namespace detail

template <class Sig> class Delegate;

template <class R, class... A> class Delegate<R(A...)> {
public:
    Delegate() = default;

    // Bound to a method: identity is (object, method).
    template <class C, class M> static Delegate Bind(C* object, M method) {
        static_assert(std::is_member_function_pointer_v<M>);
        static_assert(sizeof(M) <= sizeof(Identity::method));
        Delegate d;
        d.m_Fn = [object, method](A... args) -> R { return (object->*method)(std::forward<A>(args)...); };
        d.m_Id.object = object;
        std::memcpy(d.m_Id.method.data(), &method, sizeof(M));
        d.Track(object);
        return d;
    }

    // A free function: identity is the function.
    static Delegate Function(R (*fn)(A...)) {
        Delegate d;
        d.m_Fn = fn;
        d.m_Id.object = reinterpret_cast<const void*>(fn);
        return d;
    }

    // Any callable; each call makes a new identity that only its copies share.
    // With an owner, it stops running once the owner is destroyed.
    template <class F> static Delegate Lambda(F&& fn) {
        Delegate d;
        d.m_Fn = std::forward<F>(fn);
        d.m_Id.serial = detail::NextDelegateId();
        return d;
    }
    template <class C, class F> static Delegate Lambda(C* owner, F&& fn) {
        Delegate d = Lambda(std::forward<F>(fn));
        d.Track(owner);
        return d;
    }

    bool IsSet() const { return static_cast<bool>(m_Fn); }
    explicit operator bool() const { return IsSet() && IsAlive(); }
    // False once a tracked target has been destroyed.
    bool IsAlive() const { return !m_Tracked || !m_Life.expired(); }

    // Calls the target when it is alive; otherwise returns a default value.
    R operator()(A... args) const {
        if (!m_Fn || !IsAlive()) {
            if constexpr (std::is_void_v<R>)
                return;
            else
                return R{};
        }
        return m_Fn(std::forward<A>(args)...);
    }

    bool operator==(const Delegate& other) const {
        return m_Id.object == other.m_Id.object && m_Id.method == other.m_Id.method &&
               m_Id.serial == other.m_Id.serial && IsSet() == other.IsSet();
    }

    const void* Target() const { return m_Id.object; }

private:
    struct Identity {
        const void* object = nullptr;
        std::array<unsigned char, 2 * sizeof(void*)> method{};
        std::uint64_t serial = 0;
    };

    template <class C> void Track(C* target) {
        if constexpr (detail::HasLifetime<C>::value) {
            if (target) {
                m_Life = target->GetLifetime().Watch();
                m_Tracked = true;
            }
        }
    }

    std::function<R(A...)> m_Fn;
    Identity m_Id;
    std::weak_ptr<LifeToken> m_Life;
    bool m_Tracked = false;
};

} // namespace pf
