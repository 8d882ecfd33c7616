/*
 * Feeds hand-made samples to a ContactTracker, with no engine or solver, and checks the events it
 * gives back. A step is any number of Observe calls followed by one EndStep, which compares the
 * pairs seen with those already touching and reports begin, stay or end.
 */
#include "platform/physics/ContactTracker.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using pf::ContactEvent;
using pf::ContactTracker;

// One step's view of the pair (1, 2): nothing when absent, else a distance
// and the impulse the solver applied.
struct Seen {
    // Gap between the surfaces in metres; below zero they overlap.
    float distance;
    float impulse = 0.f;
};

// Writes a run as text: B, S or E for an event and a dot to close each step, so "B.E." is a begin
// in step one and an end in step two.
std::string Events(const std::vector<std::optional<Seen>>& steps, bool trigger = false) {
    ContactTracker tracker;
    std::string out;
    for (const auto& s : steps) {
        if (s) tracker.Observe(1, 2, trigger, {{}, {}, {}, s->distance, s->impulse});
        std::vector<ContactEvent> events;
        tracker.EndStep(events);
        for (const auto& e : events)
            out += e.phase == ContactEvent::Phase::Begin ? "B"
                                                         : (e.phase == ContactEvent::Phase::Stay ? "S" : "E");
        out += ".";
    }
    return out;
}

TEST(ContactTracker, HysteresisBetweenTouchingAndTwoCentimetres) {
    const auto none = std::nullopt;
    EXPECT_EQ(Events({Seen{0.01f}, Seen{0.f}, Seen{0.015f}, Seen{0.019f}, Seen{0.021f}, Seen{0.01f}}),
              ".B.S.S.E..")
        << "begins only at 0, stays up to 0.02, and must touch again to begin again";
    EXPECT_EQ(Events({Seen{-0.01f}, none, Seen{-0.01f}}), "B.E.B.") << "no points left ends it";
    // 0.005 alone would not begin a contact, but the impulse does; 0.008 then stays because it is
    // under 0.02.
    EXPECT_EQ(Events({Seen{0.005f, 0.3f}, Seen{0.008f}}), "B.S.") << "a push before touching begins it";
    EXPECT_EQ(Events({Seen{0.005f, 0.3f}}, true), ".") << "triggers are never pushed";
    EXPECT_EQ(Events({Seen{-0.001f}, Seen{-0.001f}}, true), "B.S.");
}

TEST(ContactTracker, OrdersEventsByPairAndFlipsSamplesToTheLowerId) {
    ContactTracker tracker;
    pf::ContactSample s{{1.f, 0.f, 0.f}, {2.f, 0.f, 0.f}, {0.f, 1.f, 0.f}, -0.01f, 0.f};
    // Given as (9, 4), reported as a = 4, b = 9: the two points swap and the normal changes sign.
    tracker.Observe(9, 4, false, s);
    tracker.Observe(2, 3, false, s);
    std::vector<ContactEvent> events;
    tracker.EndStep(events);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].a, 2u);
    EXPECT_EQ(events[1].a, 4u);
    EXPECT_EQ(events[1].b, 9u);
    EXPECT_EQ(events[1].points[0].pointA.x, 2.f);
    EXPECT_EQ(events[1].points[0].normalOnB.y, -1.f);
}

TEST(ContactTracker, ForgetDropsPairsSilentlyAndNearPairsStayWithoutPoints) {
    ContactTracker tracker;
    const pf::ContactSample touching{{}, {}, {}, 0.f, 0.f};
    tracker.Observe(1, 2, false, touching);
    tracker.Observe(1, 3, false, touching);
    std::vector<ContactEvent> events;
    tracker.EndStep(events);
    ASSERT_EQ(tracker.TouchingPairs(), 2u);

    tracker.Forget(2);
    events.clear();
    // The predicate keeps (1, 3) alive unobserved, and without a stay event. The next EndStep has
    // no predicate, so the pair ends there.
    tracker.EndStep(events, [](std::uint64_t, std::uint64_t b) { return b == 3; });
    EXPECT_TRUE(events.empty()) << "the forgotten pair ends without an event, the near one stays";
    EXPECT_TRUE(tracker.Touching(3, 1));
    EXPECT_FALSE(tracker.Touching(1, 2));
    tracker.EndStep(events);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].phase, ContactEvent::Phase::End);
}

} // namespace
