/*
 * Derives the offset from the clock instead of adding it up, so components with equal speeds on
 * one material write the same value; at 12 s and 0.1 per second it is 0.2.
 */
#include "presentation/UVScroll.h"

#include "platform/core/Engine.h"
#include "platform/render/Renderer.h"

#include <cmath>

void UVScroll::OnStart() {
    if (pf::Renderer* rd = Object().Get<pf::Renderer>())
        if (pf::MaterialPtr material = rd->SharedMaterial()) material->SetMainTextureOffset({0.f, 0.f});
}

void UVScroll::OnFrame() {
    pf::Renderer* rd = Object().Get<pf::Renderer>();
    pf::MaterialPtr material = rd ? rd->SharedMaterial() : nullptr;
    if (!material) return;
    const float time = GetEngine().Clock().Time();
    material->SetMainTextureOffset(
        {std::fmod(time * scrollSpeedX, 1.f), std::fmod(time * scrollSpeedY, 1.f)});
}
