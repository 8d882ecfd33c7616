#include "platform/math/Random.h"

#include <algorithm>
#include <cmath>

namespace pf {

void Random::SetSeed(std::uint32_t seed) {
    // The linear step never leaves all four words zero (the second word is odd
    // whenever the first is zero), which xorshift needs.
    m_X = seed;
    m_Y = m_X * 1812433253u + 1u;
    m_Z = m_Y * 1812433253u + 1u;
    m_W = m_Z * 1812433253u + 1u;
}

std::uint32_t Random::NextUInt() {
    std::uint32_t t = m_X ^ (m_X << 11);
    m_X = m_Y;
    m_Y = m_Z;
    m_Z = m_W;
    m_W = m_W ^ (m_W >> 19) ^ t ^ (t >> 8);
    return m_W;
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    auto offset = static_cast<std::int64_t>((static_cast<std::uint64_t>(NextUInt()) * span) >> 32);
    return static_cast<int>(min + offset);
}

float Random::UnitFromBits(std::uint32_t bits) {
    return static_cast<float>(bits >> 8) / 16777215.0f;
}

float Random::Value() {
    return UnitFromBits(NextUInt());
}

float Random::Range(float min, float max) {
    float v = Value();
    // Weighted form so v == 0 and v == 1 give the ends exactly.
    float r = min * (1.0f - v) + max * v;
    return std::clamp(r, std::min(min, max), std::max(min, max));
}

Vector2 Random::InsideUnitCircle() {
    for (;;) {
        Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (SqrMagnitude(p) <= 1.0f) return p;
    }
}

Vector3 Random::InsideUnitSphere() {
    for (;;) {
        Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (SqrMagnitude(p) <= 1.0f) return p;
    }
}

Vector3 Random::OnUnitSphere() {
    for (;;) {
        Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        float sqr = SqrMagnitude(p);
        // Too close to the centre the direction is poorly defined.
        if (sqr <= 1.0f && sqr > 1e-4f) return p / std::sqrt(sqr);
    }
}

} // namespace pf
