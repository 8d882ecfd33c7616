// A trail behind a moving object: after each frame's updates it records the
// object's position (once it has moved minVertexDistance) and drops points
// older than Time() seconds of game time, so a time of 0 shows no trail.
#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/render/Renderer.h"

#include <deque>

namespace pf {

class TrailRenderer : public Renderer {
public:
    struct Point {
        Vector3 position;
        float time; // game time it was recorded
    };

    float Time() const { return m_Time; }
    void SetTime(float seconds);
    float StartWidth() const { return m_StartWidth; }
    float EndWidth() const { return m_EndWidth; }
    void SetWidths(float start, float end);
    const Color& StartColor() const { return m_StartColor; }
    const Color& EndColor() const { return m_EndColor; }
    void SetColors(const Color& start, const Color& end);
    bool IsEmitting() const { return m_Emitting; }
    void SetEmitting(bool emitting) { m_Emitting = emitting; }
    float MinVertexDistance() const { return m_MinVertexDistance; }
    void SetMinVertexDistance(float d) { m_MinVertexDistance = d < 0.f ? 0.f : d; }

    const std::deque<Point>& Points() const { return m_Points; } // oldest first
    void Clear() { m_Points.clear(); }

    Bounds LocalBounds() const override;

protected:
    void OnLateFrame() override;
    void OnDisabled() override { Clear(); }

private:
    void DropOld(float now);

    float m_Time = 5.f;
    float m_StartWidth = 1.f;
    float m_EndWidth = 0.f;
    Color m_StartColor = Color::White();
    Color m_EndColor{1.f, 1.f, 1.f, 0.f};
    bool m_Emitting = true;
    float m_MinVertexDistance = 0.1f;
    std::deque<Point> m_Points;
};

} // namespace pf
