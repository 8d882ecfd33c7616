/*
 * Aims its transform at a target late in the frame and leaves it alone when either one is gone.
 */
#include "presentation/SmoothLookAt.h"

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"

void SmoothLookAt::OnWake() {
    _myTransform = &GetTransform();
}

void SmoothLookAt::OnLateFrame() {
    pf::Transform* self = _myTransform.Get();
    pf::Transform* to = target.Get();
    if (!self || !to) return;
    const pf::Vector3 direction = to->Position() - self->Position();
    if (smooth) {
        const pf::Quaternion look = pf::Quaternion::LookRotation(direction);
        // A frame of 0.02 s with damping 6 covers 0.12 of the remaining turn, so the motion eases
        // out as it nears the target.
        self->SetRotation(pf::Slerp(self->Rotation(), look, GetEngine().Clock().DeltaTime() * damping));
    } else {
        self->SetRotation(pf::Quaternion::FromToRotation(pf::Vector3::Back(), direction));
    }
}
