/*
 * Turns the contact samples of a step into begin, stay and end events for each pair of colliders.
 * Observe collects samples under an ordered key, and EndStep then sorts them and walks them
 * alongside the pairs that were touching before. The pairs it keeps become the starting state for
 * the next step. Forget takes a collider out of both sets without producing events.
 */
#include "platform/physics/ContactTracker.h"

#include <algorithm>

namespace pf {

void ContactTracker::Observe(std::uint64_t a, std::uint64_t b, bool trigger, const ContactSample& sample) {
    if (a == b) return;
    // The smaller id comes first, so (7, 3) and (3, 7) count as one pair.
    if (a < b) {
        m_Step.push_back({{a, b}, trigger, sample});
        return;
    }
    // Swapping the ids swaps the roles of the two sides, so the points trade places and the normal
    // is reversed to match.
    ContactSample flipped = sample;
    std::swap(flipped.pointA, flipped.pointB);
    flipped.normalOnB = -sample.normalOnB;
    m_Step.push_back({{b, a}, trigger, flipped});
}

void ContactTracker::EndStep(std::vector<ContactEvent>& out, const NearTest& stillNear) {
    // Puts a pair's samples next to each other in the same key order as the map, which the walk
    // below relies on. The stable sort keeps each pair's samples in the order they were observed.
    std::stable_sort(m_Step.begin(), m_Step.end(),
                     [](const Observation& x, const Observation& y) { return x.key < y.key; });
    std::map<Key, bool> touching;
    auto state = m_Touching.begin();
    auto endUntil = [&](const Key& key) {
        // Pairs touching before but not seen this step (ordered before key)
        // end, unless they are still near: then they stay, without an event.
        for (; state != m_Touching.end() && state->first < key; ++state) {
            if (stillNear && stillNear(state->first.first, state->first.second))
                touching.insert(*state);
            else
                out.push_back(
                    {ContactEvent::Phase::End, state->first.first, state->first.second, state->second, {}});
        }
    };
    // Each round handles one pair. If (1,2) and (1,5) were touching and only (1,3) is seen,
    // endUntil deals with (1,2), (1,3) may begin, and the last endUntil deals with (1,5).
    for (std::size_t i = 0; i < m_Step.size();) {
        const Key key = m_Step[i].key;
        const bool trigger = m_Step[i].trigger;
        std::size_t j = i;
        float minDistance = m_Step[i].sample.distance;
        bool pushed = false;
        for (; j < m_Step.size() && m_Step[j].key == key; ++j) {
            minDistance = std::min(minDistance, m_Step[j].sample.distance);
            // A solver impulse counts as contact even when the distance alone would not; triggers
            // go by distance only.
            pushed = pushed || (!trigger && m_Step[j].sample.impulse > 0.f);
        }
        endUntil(key);
        const bool wasTouching = state != m_Touching.end() && state->first == key;
        if (wasTouching) ++state;
        ContactEvent::Phase phase;
        bool keep;
        // Staying and beginning have separate distance limits, so the same gap can be judged
        // differently depending on the pair's earlier state.
        if (wasTouching) {
            keep = minDistance <= kLeaveDistance || pushed;
            phase = keep ? ContactEvent::Phase::Stay : ContactEvent::Phase::End;
        } else {
            keep = minDistance <= kEnterDistance || pushed;
            phase = ContactEvent::Phase::Begin;
        }
        // A pair that was not touching and is not close enough now gives no event and is not
        // remembered.
        if (wasTouching || keep) {
            ContactEvent e{phase, key.first, key.second, trigger, {}};
            if (keep) {
                e.points.reserve(j - i);
                for (std::size_t k = i; k < j; ++k)
                    e.points.push_back(m_Step[k].sample);
                touching.emplace(key, trigger);
            }
            out.push_back(std::move(e));
        }
        i = j;
    }
    // Deals with the touching pairs left after the last observed one. No real pair equals this
    // key, since Observe rejects equal ids.
    endUntil({UINT64_MAX, UINT64_MAX});
    m_Touching = std::move(touching);
    m_Step.clear();
}

void ContactTracker::Forget(std::uint64_t id) {
    std::erase_if(m_Touching, [id](const auto& kv) { return kv.first.first == id || kv.first.second == id; });
    // Samples waiting for EndStep go too, or they could start a contact with a collider that has
    // been taken out.
    std::erase_if(m_Step, [id](const Observation& o) { return o.key.first == id || o.key.second == id; });
}

bool ContactTracker::Touching(std::uint64_t a, std::uint64_t b) const {
    if (a > b) std::swap(a, b);
    return m_Touching.count({a, b}) != 0;
}

} // namespace pf
