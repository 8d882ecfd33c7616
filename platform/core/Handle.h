// Weak references to scene objects and components. A handle reads empty once
// its target has been destroyed, so published instances and editor links never
// dangle.
#pragma once

#include <memory>
#include <type_traits>

namespace pf {

// The shared liveness token of a scene object or component. It is released
// when the target is destroyed; handles watch it.
struct LifeToken {};

class Lifetime {
public:
    Lifetime() : m_Token(std::make_shared<LifeToken>()) {}
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    bool IsAlive() const { return m_Token != nullptr; }
    std::weak_ptr<LifeToken> Watch() const { return m_Token; }
    void End() { m_Token.reset(); }

private:
    std::shared_ptr<LifeToken> m_Token;
};

template <class T> class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : m_Ptr(target) {
        if (target) m_Life = LifetimeOf(target).Watch();
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : m_Ptr(other.RawUnchecked()), m_Life(other.Token()) {}

    T* Get() const { return m_Life.expired() ? nullptr : m_Ptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsEmpty() const { return Get() == nullptr; }
    void Reset() {
        m_Ptr = nullptr;
        m_Life.reset();
    }

    // Same target (two empty handles compare equal).
    template <class U> bool operator==(const Handle<U>& other) const {
        return static_cast<const void*>(Get()) == static_cast<const void*>(other.Get());
    }
    bool operator==(const T* other) const { return Get() == other; }

    T* RawUnchecked() const { return m_Ptr; }
    const std::weak_ptr<LifeToken>& Token() const { return m_Life; }

private:
    template <class U> static const Lifetime& LifetimeOf(U* target) { return target->GetLifetime(); }

    T* m_Ptr = nullptr;
    std::weak_ptr<LifeToken> m_Life;
};

} // namespace pf
