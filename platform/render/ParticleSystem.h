// A particle effect as data: the front end draws the particles, this keeps
// them alive. Particles leave the object's origin along its up axis, spread
// within a cone, and age on game time. An effect that plays on wake starts
// again each time its object is switched on; switching it off stops it and
// clears its particles.
#pragma once

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/math/Random.h"
#include "platform/math/Vector3.h"

#include <vector>

namespace pf {

class ParticleSystem : public Component {
public:
    struct Settings {
        float duration = 1.f; // seconds of emission per cycle
        bool looping = true;
        bool playOnWake = true;
        float startLifetime = 1.f;
        float startSpeed = 5.f;
        float startSize = 1.f;
        Color startColor = Color::White();
        float emissionRate = 10.f; // particles per second while emitting
        int burstAtStart = 0;      // particles emitted at once when a cycle starts
        int maxParticles = 1000;
        float gravityModifier = 0.f; // times 9.81 m/s^2 downwards
        float coneAngle = 25.f;      // degrees off the up axis
    };
    struct Particle {
        Vector3 position; // world space
        Vector3 velocity;
        float age = 0.f;
        float lifetime = 1.f;
        float size = 1.f;
        Color color;
    };

    Settings& Config() { return m_Settings; }
    const Settings& Config() const { return m_Settings; }

    // Starts from the beginning of a cycle (or resumes when paused).
    void Play();
    // Stops emitting; live particles finish their lives unless cleared.
    void Stop(bool clear = false);
    void Pause() { m_Paused = true; }
    void Clear() { m_Particles.clear(); }
    // Emits count particles now, playing or not.
    void Emit(int count);

    bool IsPlaying() const { return m_Playing && !m_Paused; }
    bool IsPaused() const { return m_Paused; }
    bool IsEmitting() const { return m_Emitting; }
    // Playing, or with particles still alive.
    bool IsAlive() const { return m_Playing || !m_Particles.empty(); }
    int ParticleCount() const { return static_cast<int>(m_Particles.size()); }
    const std::vector<Particle>& Particles() const { return m_Particles; }
    float PlaybackTime() const { return m_Time; }

    // Advances by dt seconds (the per-frame hook does this with the frame time).
    void Simulate(float dt);

protected:
    void OnEnabled() override;
    void OnDisabled() override { Stop(true); }
    void OnFrame() override;

private:
    void EmitOne();

    Settings m_Settings;
    std::vector<Particle> m_Particles;
    Random m_Random{0x5EEDu}; // its own sequence: effects never disturb the game's draws
    float m_Time = 0.f;
    float m_EmitDebt = 0.f;
    bool m_Playing = false;
    bool m_Emitting = false;
    bool m_Paused = false;
};

} // namespace pf
