// The transform shortcuts of the tween engine: value tweens whose accessors
// read and write a transform, with the transform as their target.
#include "platform/tween/TweenEngine.h"

namespace pf {
namespace {

// Gives the axis mask that the single-axis tweens pass as their last argument; the mask is simply
// the enumerator's own value.
unsigned Bit(TweenAxis axis) {
    return static_cast<unsigned>(axis);
}

// Puts v on one axis and zero on the others. Z shares the final return, which also catches values
// outside the enumeration.
Vector3 OnAxis(TweenAxis axis, float v) {
    switch (axis) {
    case TweenAxis::X:
        return {v, 0.f, 0.f};
    case TweenAxis::Y:
        return {0.f, v, 0.f};
    case TweenAxis::Z:
        break;
    }
    return {0.f, 0.f, v};
}

} // namespace

// The accessors capture the transform by reference and run after this call has returned, so the
// transform must outlive the tween or the tween must be stopped first. This holds for all the
// shortcuts below.
Tween& TweenEngine::Move(Transform& t, const Vector3& to, float duration) {
    return Add(std::make_unique<ValueTween<Vector3>>(
        TweenKind::Move, TweenTarget::Of(t), [&t] { return t.Position(); },
        [&t](const Vector3& p) { t.SetPosition(p); }, to, duration));
}

// Moving Y to 5 passes the target (0, 5, 0) with the Y mask. The mask is all that separates this
// from a Move to that point. Both use TweenKind::Move, so the kind does not tell them apart.
Tween& TweenEngine::MoveAxis(Transform& t, TweenAxis axis, float to, float duration) {
    return Add(std::make_unique<ValueTween<Vector3>>(
        TweenKind::Move, TweenTarget::Of(t), [&t] { return t.Position(); },
        [&t](const Vector3& p) { t.SetPosition(p); }, OnAxis(axis, to), duration, Bit(axis)));
}

// Reads and writes the position relative to the parent, under its own kind. Getter and setter must
// stay in the same space, or the value read as the start would not match what is written.
Tween& TweenEngine::LocalMove(Transform& t, const Vector3& to, float duration) {
    return Add(std::make_unique<ValueTween<Vector3>>(
        TweenKind::LocalMove, TweenTarget::Of(t), [&t] { return t.LocalPosition(); },
        [&t](const Vector3& p) { t.SetLocalPosition(p); }, to, duration));
}

Tween& TweenEngine::LocalMoveAxis(Transform& t, TweenAxis axis, float to, float duration) {
    return Add(std::make_unique<ValueTween<Vector3>>(
        TweenKind::LocalMove, TweenTarget::Of(t), [&t] { return t.LocalPosition(); },
        [&t](const Vector3& p) { t.SetLocalPosition(p); }, OnAxis(axis, to), duration, Bit(axis)));
}

Tween& TweenEngine::Scale(Transform& t, const Vector3& to, float duration) {
    return Add(std::make_unique<ValueTween<Vector3>>(
        TweenKind::Scale, TweenTarget::Of(t), [&t] { return t.LocalScale(); },
        [&t](const Vector3& s) { t.SetLocalScale(s); }, to, duration));
}

Tween& TweenEngine::Scale(Transform& t, float uniform, float duration) {
    // Wraps the number in a vector, so the call resolves to the overload above and not back to
    // this one.
    return Scale(t, Vector3{uniform, uniform, uniform}, duration);
}

// Builds its target like MoveAxis, with zeros on the other two axes, so dropping the mask would
// make it a request to flatten the object there.
Tween& TweenEngine::ScaleAxis(Transform& t, TweenAxis axis, float to, float duration) {
    return Add(std::make_unique<ValueTween<Vector3>>(
        TweenKind::Scale, TweenTarget::Of(t), [&t] { return t.LocalScale(); },
        [&t](const Vector3& s) { t.SetLocalScale(s); }, OnAxis(axis, to), duration, Bit(axis)));
}

Tween& TweenEngine::Rotate(Transform& t, const Vector3& eulerDegrees, float duration, RotateMode mode) {
    // Shortest goes through a quaternion, which holds an orientation and no turn count: 360
    // degrees is the same pose as 0. The other mode tweens the three angles as plain numbers, so
    // 360 remains a distinct target.
    if (mode == RotateMode::Shortest) return Rotate(t, Quaternion::Euler(eulerDegrees), duration);
    return Add(std::make_unique<ValueTween<Vector3>>(
        TweenKind::Rotate, TweenTarget::Of(t), [&t] { return t.EulerAngles(); },
        [&t](const Vector3& e) { t.SetEulerAngles(e); }, eulerDegrees, duration));
}

// Tweens the world orientation directly. The Euler overload ends here for RotateMode::Shortest, so
// a change here affects both.
Tween& TweenEngine::Rotate(Transform& t, const Quaternion& to, float duration) {
    return Add(std::make_unique<ValueTween<Quaternion>>(
        TweenKind::Rotate, TweenTarget::Of(t), [&t] { return t.Rotation(); },
        [&t](const Quaternion& q) { t.SetRotation(q); }, to, duration));
}

// Same choice of mode as Rotate, made on the local angles; the early return must call LocalRotate,
// because Rotate would write the world rotation.
Tween& TweenEngine::LocalRotate(Transform& t, const Vector3& eulerDegrees, float duration, RotateMode mode) {
    if (mode == RotateMode::Shortest) return LocalRotate(t, Quaternion::Euler(eulerDegrees), duration);
    return Add(std::make_unique<ValueTween<Vector3>>(
        TweenKind::LocalRotate, TweenTarget::Of(t), [&t] { return t.LocalEulerAngles(); },
        [&t](const Vector3& e) { t.SetLocalEulerAngles(e); }, eulerDegrees, duration));
}

// Uses the LocalRotate kind even when reached from the Euler overload, so both routes are recorded
// alike.
Tween& TweenEngine::LocalRotate(Transform& t, const Quaternion& to, float duration) {
    return Add(std::make_unique<ValueTween<Quaternion>>(
        TweenKind::LocalRotate, TweenTarget::Of(t), [&t] { return t.LocalRotation(); },
        [&t](const Quaternion& q) { t.SetLocalRotation(q); }, to, duration));
}

} // namespace pf
