// Deterministic seeded random numbers: xorshift128 whose state is filled from a
// 32-bit seed by splitmix32, so one seed gives one sequence on every machine and
// neighbouring seeds (clock readings a tick apart) give unrelated sequences.
// Each instance is independent; the engine owns the shared one.
#pragma once

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

#include <cstdint>

namespace pf {

class Random {
public:
    explicit Random(std::uint32_t seed = 1) { SetSeed(seed); }

    void SetSeed(std::uint32_t seed);

    // Next raw 32 bits of the sequence.
    std::uint32_t NextUInt();
    // Integer in [min, maxExclusive); min when maxExclusive <= min.
    int Range(int min, int maxExclusive);
    // Float in [min, max], both ends included (the arguments may come in either order).
    float Range(float min, float max);
    // Float in [0, 1], both ends included.
    float Value();
    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();
    Vector3 OnUnitSphere();

    // The mapping Value() uses from raw bits to [0, 1]: 0 gives 0, all ones give 1.
    static float UnitFromBits(std::uint32_t bits);

private:
    std::uint32_t m_X = 0, m_Y = 0, m_Z = 0, m_W = 0;
};

} // namespace pf
