// A polyline through a list of points (the goal paths), in world space or in
// the object's own space.
#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/render/Renderer.h"

#include <vector>

namespace pf {

class LineRenderer : public Renderer {
public:
    int PositionCount() const { return static_cast<int>(m_Positions.size()); }
    // Grows with points at the origin or drops points from the end.
    void SetPositionCount(int count);
    // Out-of-range indexes are ignored (read as the origin).
    Vector3 GetPosition(int index) const;
    void SetPosition(int index, const Vector3& position);
    const std::vector<Vector3>& Positions() const { return m_Positions; }
    void SetPositions(std::vector<Vector3> positions) { m_Positions = std::move(positions); }

    bool UsesWorldSpace() const { return m_WorldSpace; }
    void SetUseWorldSpace(bool world) { m_WorldSpace = world; }
    bool IsLoop() const { return m_Loop; }
    void SetLoop(bool loop) { m_Loop = loop; }
    float StartWidth() const { return m_StartWidth; }
    float EndWidth() const { return m_EndWidth; }
    void SetWidths(float start, float end);
    const Color& StartColor() const { return m_StartColor; }
    const Color& EndColor() const { return m_EndColor; }
    void SetColors(const Color& start, const Color& end);

    Bounds LocalBounds() const override;

private:
    std::vector<Vector3> m_Positions;
    bool m_WorldSpace = true;
    bool m_Loop = false;
    float m_StartWidth = 0.1f;
    float m_EndWidth = 0.1f;
    Color m_StartColor = Color::White();
    Color m_EndColor = Color::White();
};

} // namespace pf
