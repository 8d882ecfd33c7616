// The engine's clocks. Game time is scaled by the global time scale; real time
// is not. Physics runs on fixed steps fed only by scaled time, and one frame
// never feeds it more than the maximum frame time.
#pragma once

#include <cstdint>

namespace pf {

class FrameClock {
public:
    // Time of the current frame (or, inside a physics step, of that step).
    float Time() const { return static_cast<float>(m_InStep ? m_FixedTime : m_Time); }
    double TimeExact() const { return m_Time; }
    float RealTime() const { return static_cast<float>(m_RealTime); }
    double RealTimeExact() const { return m_RealTime; }
    float FixedTime() const { return static_cast<float>(m_FixedTime); }

    // Scaled frame time; inside a physics step, the fixed step.
    float DeltaTime() const { return m_InStep ? m_FixedDelta : m_Delta; }
    float RealDeltaTime() const { return m_RealDelta; }

    float TimeScale() const { return m_TimeScale; }
    void SetTimeScale(float scale) { m_TimeScale = scale < 0.f ? 0.f : scale; }

    float FixedDeltaTime() const { return m_FixedDelta; }
    void SetFixedDeltaTime(float step) {
        if (step > 0.f) m_FixedDelta = step;
    }
    float MaximumDeltaTime() const { return m_MaxDelta; }
    void SetMaximumDeltaTime(float max) {
        if (max > 0.f) m_MaxDelta = max;
    }

    std::int64_t FrameCount() const { return m_FrameCount; }
    bool InPhysicsStep() const { return m_InStep; }

    // --- driven by the engine ---
    // Starts a frame of `realDelta` seconds; returns the scaled time physics may consume.
    void BeginFrame(float realDelta);
    // How many fixed steps are due this frame; consumes them from the accumulator.
    int TakeDueSteps();
    void BeginStep() { m_InStep = true; }
    void EndStep() {
        m_FixedTime += m_FixedDelta;
        m_InStep = false;
    }
    void EndFrame() { ++m_FrameCount; }

private:
    double m_Time = 0;
    double m_RealTime = 0;
    double m_FixedTime = 0;
    double m_Accumulator = 0;
    float m_Delta = 0;
    float m_RealDelta = 0;
    float m_TimeScale = 1;
    float m_FixedDelta = 0.02f;
    float m_MaxDelta = 1.f / 3.f;
    std::int64_t m_FrameCount = 0;
    bool m_InStep = false;
};

} // namespace pf
