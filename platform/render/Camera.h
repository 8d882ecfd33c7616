// A camera: how the world is projected onto its viewport of the screen. The
// front end draws with ProjectionMatrix() * ViewMatrix(); the conversions below
// use the same projection, so a touch ray goes exactly where the picture shows.
//
// Spaces: screen points are pixels of the display (origin bottom-left, y up);
// viewport points run 0..1 across the camera's viewport rect; the z of a
// screen or viewport point is the distance in front of the camera along its
// forward axis, in world units. The camera looks along its transform's +z;
// the transform's scale is ignored.
#pragma once

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Ray.h"
#include "platform/math/Rect.h"

#include <cstdint>

namespace pf {

class Engine;

class Camera : public Component {
public:
    // The tag that marks the play camera for FindMain.
    static constexpr const char* kMainTag = "MainCamera";

    // Vertical field of view in degrees (perspective cameras).
    float FieldOfView() const { return m_FieldOfView; }
    void SetFieldOfView(float degrees);
    float NearClip() const { return m_Near; }
    float FarClip() const { return m_Far; }
    void SetClipPlanes(float nearClip, float farClip);
    bool IsOrthographic() const { return m_Orthographic; }
    void SetOrthographic(bool orthographic) { m_Orthographic = orthographic; }
    // Half the viewport's height in world units (orthographic cameras).
    float OrthographicSize() const { return m_OrthoSize; }
    void SetOrthographicSize(float halfHeight);
    // Normalised part of the screen the camera draws to; (0, 0, 1, 1) is all of it.
    const Rect& ViewportRect() const { return m_Viewport; }
    void SetViewportRect(const Rect& rect) { m_Viewport = rect; }

    // --- what the front end needs to draw ---
    float Depth() const { return m_Depth; } // cameras draw in rising depth
    void SetDepth(float depth) { m_Depth = depth; }
    std::uint32_t CullingMask() const { return m_CullingMask; } // layers it draws
    void SetCullingMask(std::uint32_t mask) { m_CullingMask = mask; }
    const Color& BackgroundColor() const { return m_Background; }
    void SetBackgroundColor(const Color& c) { m_Background = c; }
    bool ClearsColor() const { return m_ClearColor; } // false: only depth is cleared
    void SetClearsColor(bool clear) { m_ClearColor = clear; }

    // --- the screen ---
    Vector2 ScreenSize() const;
    Rect PixelRect() const; // the viewport rect in pixels
    float Aspect() const;   // width / height of PixelRect

    Matrix4x4 ProjectionMatrix() const;
    Matrix4x4 ViewMatrix() const; // world to view (looking down -z, as GL expects)

    // --- conversions ---
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    // From the near plane through the point, along the view.
    Ray ViewportPointToRay(const Vector2& viewport) const;
    Ray ScreenPointToRay(const Vector2& screen) const;

    // The first running camera on an object tagged kMainTag; nullptr when none.
    static Camera* FindMain(Engine& engine);

private:
    // Camera-space point (x right, y up, z forward) of a viewport point at depth z.
    Vector3 ViewportToLocal(const Vector3& viewport) const;

    float m_FieldOfView = 60.f;
    float m_Near = 0.3f;
    float m_Far = 1000.f;
    bool m_Orthographic = false;
    float m_OrthoSize = 5.f;
    Rect m_Viewport{0.f, 0.f, 1.f, 1.f};
    float m_Depth = 0.f;
    std::uint32_t m_CullingMask = 0xFFFFFFFFu;
    Color m_Background{0.19f, 0.30f, 0.47f, 1.f};
    bool m_ClearColor = true;
};

} // namespace pf
