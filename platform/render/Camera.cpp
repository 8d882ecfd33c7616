/*
 * Converts points between world, viewport and screen space and builds the matching matrices.
 * Screen conversions go through viewport space: PixelRect() maps between pixels and the 0..1
 * range, while ViewportToLocal() and WorldToViewportPoint() handle the projection in opposite
 * directions. Both use the same aspect and half-angle tangent, so a change to one must be made in
 * the other and agree with ProjectionMatrix().
 */
#include "platform/render/Camera.h"

#include "platform/core/Engine.h"
#include "platform/render/Display.h"

#include <cmath>

namespace pf {

void Camera::SetFieldOfView(float degrees) {
    // Keeps the half-angle tangent above zero and finite, as the conversions multiply and divide
    // by it.
    m_FieldOfView = Clamp(degrees, 0.01f, 179.f);
}

void Camera::SetClipPlanes(float nearClip, float farClip) {
    // Near is settled first because the far plane is then held at least 0.001 beyond it.
    m_Near = std::fmax(nearClip, 1e-4f);
    m_Far = std::fmax(farClip, m_Near + 1e-3f);
}

void Camera::SetOrthographicSize(float halfHeight) {
    m_OrthoSize = std::fmax(halfHeight, 1e-4f);
}

Vector2 Camera::ScreenSize() const {
    return GetEngine().Module<Display>().Size();
}

Rect Camera::PixelRect() const {
    const Vector2 s = ScreenSize();
    // On a 1080 x 1920 display, a viewport of (0.5, 0, 0.5, 1) gives (540, 0, 540, 1920).
    return {m_Viewport.x * s.x, m_Viewport.y * s.y, m_Viewport.width * s.x, m_Viewport.height * s.y};
}

float Camera::Aspect() const {
    const Rect r = PixelRect();
    // An empty rect gives 1, so callers can divide by the aspect.
    return r.height > 0.f && r.width > 0.f ? r.width / r.height : 1.f;
}

Matrix4x4 Camera::ProjectionMatrix() const {
    const float aspect = Aspect();
    if (m_Orthographic)
        return Matrix4x4::Orthographic(-m_OrthoSize * aspect, m_OrthoSize * aspect, -m_OrthoSize, m_OrthoSize,
                                       m_Near, m_Far);
    return Matrix4x4::Perspective(m_FieldOfView, aspect, m_Near, m_Far);
}

Matrix4x4 Camera::ViewMatrix() const {
    const Transform& t = GetTransform();
    return Matrix4x4::View(Matrix4x4::TRS(t.Position(), t.Rotation(), Vector3::One()));
}

Vector3 Camera::ViewportToLocal(const Vector3& v) const {
    const float nx = 2.f * v.x - 1.f;
    const float ny = 2.f * v.y - 1.f;
    const float aspect = Aspect();
    if (m_Orthographic) return {nx * m_OrthoSize * aspect, ny * m_OrthoSize, v.z};
    // The same half-angle tangent the projection matrix is built from.
    const float tanHalf = std::tan(m_FieldOfView * kDeg2Rad * 0.5f);
    // The visible area widens with depth. With a 90 degree field of view and aspect 1, viewport x
    // 0.75 gives nx 0.5, which at depth 10 is 5 units to the right.
    return {nx * tanHalf * aspect * v.z, ny * tanHalf * v.z, v.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    const Transform& t = GetTransform();
    return t.Position() + t.Rotation() * ViewportToLocal(viewport);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Transform& t = GetTransform();
    // Undoes the camera's position and then its rotation, the reverse of ViewportToWorldPoint().
    const Vector3 local = Inverse(t.Rotation()) * (world - t.Position());
    const float aspect = Aspect();
    if (m_Orthographic)
        return {0.5f + 0.5f * local.x / (m_OrthoSize * aspect), 0.5f + 0.5f * local.y / m_OrthoSize, local.z};
    if (local.z == 0.f) return {0.5f, 0.5f, 0.f}; // on the camera plane: no direction to project
    const float tanHalf = std::tan(m_FieldOfView * kDeg2Rad * 0.5f);
    // A negative local.z, behind the camera, flips x and y about the centre, so callers must look
    // at the returned z to tell such points apart.
    return {0.5f + 0.5f * local.x / (local.z * tanHalf * aspect), 0.5f + 0.5f * local.y / (local.z * tanHalf),
            local.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    const Rect r = PixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    const Rect r = PixelRect();
    // A rect with no width or height divides by 1 instead of zero.
    const float w = r.width != 0.f ? r.width : 1.f;
    const float h = r.height != 0.f ? r.height : 1.f;
    return {(screen.x - r.x) / w, (screen.y - r.y) / h, screen.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vector2& viewport) const {
    const Transform& t = GetTransform();
    const Quaternion rot = t.Rotation();
    if (m_Orthographic) {
        // Orthographic rays are parallel: the viewport point shifts the origin, not the direction.
        const Vector3 origin = t.Position() + rot * ViewportToLocal({viewport.x, viewport.y, m_Near});
        return {origin, rot * Vector3::Forward()};
    }
    // Taken at depth 1, so multiplying by m_Near lands exactly on the near plane, also away from
    // the centre.
    const Vector3 through = rot * ViewportToLocal({viewport.x, viewport.y, 1.f});
    return {t.Position() + through * m_Near, through};
}

Ray Camera::ScreenPointToRay(const Vector2& screen) const {
    const Vector3 v = ScreenToViewportPoint({screen.x, screen.y, 0.f});
    return ViewportPointToRay({v.x, v.y});
}

Camera* Camera::FindMain(Engine& engine) {
    for (Camera* c : engine.FindAll<Camera>())
        if (c->IsActiveAndEnabled() && c->Object().CompareTag(kMainTag)) return c;
    return nullptr;
}

} // namespace pf
