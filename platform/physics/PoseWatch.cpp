#include "platform/physics/PoseWatch.h"

#include "platform/core/Transform.h"

namespace pf {

bool PoseWatch::Changed(const Transform& transform) const {
    if (!m_Valid) return true;
    std::size_t i = 0;
    for (const Transform* t = &transform; t; t = t->Parent(), ++i) {
        if (i >= m_Chain.size()) return true;
        const Link& link = m_Chain[i];
        // Compares pointers only, never reads through them: a parent that is
        // gone simply makes the chain differ.
        if (link.transform != t || link.position != t->LocalPosition() ||
            link.rotation != t->LocalRotation() || link.scale != t->LocalScale())
            return true;
    }
    return i != m_Chain.size();
}

void PoseWatch::Capture(const Transform& transform) {
    m_Chain.clear();
    for (const Transform* t = &transform; t; t = t->Parent())
        m_Chain.push_back({t, t->LocalPosition(), t->LocalRotation(), t->LocalScale()});
    m_Valid = true;
}

} // namespace pf
