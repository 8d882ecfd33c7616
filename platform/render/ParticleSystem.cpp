/*
 * Runs the effect from the frame hook: OnFrame hands the frame time to Simulate, which moves and
 * ages particles, removes dead ones and emits new ones. Emitting and playing are separate states,
 * so an effect that has stopped emitting counts as playing until its last particle dies.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/core/Engine.h"

#include <algorithm>
#include <cmath>

namespace pf {

void ParticleSystem::Play() {
    // Resuming keeps the cycle time and adds no burst; calling Play on a running effect restarts
    // the cycle but keeps its live particles.
    if (m_Playing && m_Paused) {
        m_Paused = false;
        return;
    }
    m_Playing = true;
    m_Emitting = true;
    m_Paused = false;
    m_Time = 0.f;
    m_EmitDebt = 0.f;
    Emit(m_Settings.burstAtStart);
}

void ParticleSystem::Stop(bool clear) {
    m_Emitting = false;
    m_Paused = false;
    if (clear) m_Particles.clear();
    m_Playing = !m_Particles.empty();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i)
        EmitOne();
}

void ParticleSystem::EmitOne() {
    if (static_cast<int>(m_Particles.size()) >= std::max(m_Settings.maxParticles, 0)) return;
    const Transform& t = GetTransform();
    // A direction within the cone about the object's up axis.
    const float spread = m_Settings.coneAngle * kDeg2Rad * std::sqrt(m_Random.Value());
    // The square root above keeps directions from crowding round the axis: in a 25 degree cone, a
    // draw of 0.25 gives 12.5 degrees, not 6.25.
    const float around = m_Random.Range(0.f, 2.f * kPi);
    const Vector3 local{std::sin(spread) * std::cos(around), std::cos(spread),
                        std::sin(spread) * std::sin(around)};
    Particle p;
    p.position = t.Position();
    p.velocity = t.Rotation() * local * m_Settings.startSpeed;
    p.lifetime = m_Settings.startLifetime;
    p.size = m_Settings.startSize;
    p.color = m_Settings.startColor;
    m_Particles.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
    if (m_Paused || dt <= 0.f) return;
    const Vector3 gravity{0.f, -9.81f * m_Settings.gravityModifier, 0.f};
    for (Particle& p : m_Particles) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    // Removed before emission, so the freed places count towards maxParticles in this same step.
    std::erase_if(m_Particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (m_Emitting) {
        m_Time += dt;
        // Fractions of a particle carry over: at 10 per second and a step of 0.25 s, 2.5 are owed,
        // 2 are emitted and 0.5 waits. Without this, low rates at short frames would emit nothing.
        m_EmitDebt += m_Settings.emissionRate * dt;
        const int due = static_cast<int>(std::floor(m_EmitDebt));
        m_EmitDebt -= static_cast<float>(due);
        Emit(due);
        if (m_Time >= m_Settings.duration) {
            if (m_Settings.looping && m_Settings.duration > 0.f) {
                // Keeps the overshoot, so 1.25 s into a 1 s cycle becomes 0.25 s. A step spanning
                // several cycles still gives one burst.
                m_Time = std::fmod(m_Time, m_Settings.duration);
                Emit(m_Settings.burstAtStart);
            } else {
                m_Emitting = false;
            }
        }
    }
    if (!m_Emitting && m_Particles.empty()) m_Playing = false;
}

void ParticleSystem::OnEnabled() {
    if (m_Settings.playOnWake) Play();
}

void ParticleSystem::OnFrame() {
    Simulate(GetEngine().Clock().DeltaTime());
}

} // namespace pf
