// Turns the raw contact points of each physics step into begin, stay and end
// events per pair of colliders, with hysteresis: a pair begins touching when a
// point reaches distance 0 (or, for solid pairs, when the solver had to push
// them apart before they met) and stops only once every point is more than
// kLeaveDistance apart, or once it has no points left and the caller's test
// says the two are no longer near (Bullet drops the points of a part of a
// compound body that rests exactly on a surface now and then). A ball rolling
// on the ground therefore stays in one contact instead of flickering.
//
// Colliders are named by ids that grow with creation, so events come out in
// the same order on every run.
#pragma once

#include "platform/math/Vector3.h"

#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace pf {

struct ContactSample {
    Vector3 pointA;    // on collider a's surface
    Vector3 pointB;    // on collider b's surface
    Vector3 normalOnB; // from b towards a
    float distance = 0.f;
    float impulse = 0.f; // normal impulse the solver applied
};

struct ContactEvent {
    enum class Phase { Begin, Stay, End };
    Phase phase = Phase::Begin;
    std::uint64_t a = 0; // a < b
    std::uint64_t b = 0;
    bool trigger = false;
    std::vector<ContactSample> points; // empty for End
};

class ContactTracker {
public:
    static constexpr float kEnterDistance = 0.f;
    static constexpr float kLeaveDistance = 0.02f;

    // One contact point between colliders a and b seen in this step; the
    // sample is given from a's side and flipped when a > b.
    void Observe(std::uint64_t a, std::uint64_t b, bool trigger, const ContactSample& sample);
    // Whether two colliders that were touching but gave no points this step
    // are still within kLeaveDistance of each other.
    using NearTest = std::function<bool(std::uint64_t a, std::uint64_t b)>;

    // Closes the step: appends its events, ordered by pair, to out. Without a
    // near test, a touching pair without points ends.
    void EndStep(std::vector<ContactEvent>& out, const NearTest& stillNear = {});
    // Drops every pair of a collider that left the world, without events.
    void Forget(std::uint64_t id);

    bool Touching(std::uint64_t a, std::uint64_t b) const;
    std::size_t TouchingPairs() const { return m_Touching.size(); }

private:
    using Key = std::pair<std::uint64_t, std::uint64_t>;
    struct Observation {
        Key key;
        bool trigger;
        ContactSample sample;
    };

    std::vector<Observation> m_Step;
    std::map<Key, bool> m_Touching; // pair -> trigger
};

} // namespace pf
