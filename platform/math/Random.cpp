#include "platform/math/Random.h"

#include <algorithm>
#include <cmath>

namespace pf {

namespace {

// One step of splitmix32: a bijective mix, so nearby seeds give unrelated states.
std::uint32_t SplitMix(std::uint32_t& state) {
    std::uint32_t z = (state += 0x9E3779B9u);
    z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
    z = (z ^ (z >> 13)) * 0xC2B2AE35u;
    return z ^ (z >> 16);
}

} // namespace

void Random::SetSeed(std::uint32_t seed) {
    // Four distinct inputs to a bijection: at most one word is zero, never all four,
    // which xorshift needs.
    std::uint32_t state = seed;
    m_X = SplitMix(state);
    m_Y = SplitMix(state);
    m_Z = SplitMix(state);
    m_W = SplitMix(state);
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
