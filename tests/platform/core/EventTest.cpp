/*
 * Checks how an event joins, removes and raises its handlers. Bound handlers compare by object and
 * method, lambda handlers by identity, and a raise works on the list as it stood at its start.
 * Handlers bound to a component stop running once the component is destroyed.
 */
#include "platform/core/Event.h"
#include "platform/core/Engine.h"

#include <gtest/gtest.h>

namespace {

struct Listener : pf::Component {
    int hits = 0;
    void OnShot(int n) { hits += n; }
    void Other(int) {}
};

TEST(Event, AFreshDelegateOfTheSameMethodRemovesTheHandler) {
    pf::Engine engine;
    auto& l = engine.CreateObject("l").Add<Listener>();
    pf::Event<int> shot;
    using H = pf::Event<int>::Handler;
    shot += H::Bind(&l, &Listener::OnShot);
    EXPECT_TRUE(shot.Contains(H::Bind(&l, &Listener::OnShot)));
    EXPECT_FALSE(shot.Contains(H::Bind(&l, &Listener::Other)));
    shot(2);
    // This handler is a new value, and it matches the joined one only because object and method
    // are equal. If nothing were removed, hits would end at 7.
    shot -= H::Bind(&l, &Listener::OnShot);
    shot(5);
    EXPECT_EQ(l.hits, 2);
}

TEST(Event, HandlersOfADestroyedComponentNeverRun) {
    pf::Engine engine;
    auto& obj = engine.CreateObject("l");
    auto& l = obj.Add<Listener>();
    pf::Event<int> shot;
    shot += pf::Event<int>::Handler::Bind(&l, &Listener::OnShot);
    engine.DestroyNow(obj);
    shot(1); // would touch freed memory if it ran
    EXPECT_EQ(shot.Count(), 0u);
    engine.Frame(0.f);
}

TEST(Event, JoiningAndLeavingDuringARaiseUsesTheListAsItWas) {
    pf::Event<> ev;
    using H = pf::Event<>::Handler;
    std::string log;
    H b = H::Lambda([&] { log += "b"; });
    H c = H::Lambda([&] { log += "c"; });
    // Made after b and c because it captures them. In the first raise b still runs though just
    // removed, and c waits. The second raise runs a and c, while the second copy of c that a adds
    // then waits again, giving "abac".
    H a = H::Lambda([&] {
        log += "a";
        ev -= b;
        ev += c;
    });
    ev += a;
    ev += b;
    ev();
    EXPECT_EQ(log, "ab");
    ev();
    EXPECT_EQ(log, "abac");
}

TEST(Event, RemoveTakesTheLastJoinedCopy) {
    pf::Event<> ev;
    using H = pf::Event<>::Handler;
    int n = 0;
    H h = H::Lambda([&] { ++n; });
    ev += h;
    ev += h;
    ev -= h;
    ev();
    EXPECT_EQ(n, 1);
    // Two lambdas are never equal, even with the same body, so removing one needs a kept copy of
    // its handler.
    EXPECT_FALSE(H::Lambda([] {}) == H::Lambda([] {}));
}

} // namespace
