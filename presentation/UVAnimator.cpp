/*
 * Adds speed times frame time to the current offset and keeps the fraction: 0.9 + 0.2 gives 0.1,
 * while a negative speed runs between 0 and -1.
 */
#include "presentation/UVAnimator.h"

#include "platform/core/Engine.h"
#include "platform/render/Renderer.h"

#include <cmath>

void UVAnimator::OnFrame() {
    pf::Material* material = m_Material.Get(Object().Get<pf::Renderer>(), 0);
    if (!material) return;
    const float dt = GetEngine().Clock().DeltaTime();
    const pf::Vector2 offset = material->MainTextureOffset();
    material->SetMainTextureOffset(
        {std::fmod(offset.x + USpeed * dt, 1.f), std::fmod(offset.y + VSpeed * dt, 1.f)});
}
