/*
 * Puts three textures on the ball mesh's shared materials, slot by slot, or does nothing when the
 * mesh handle is empty.
 */
#include "foundation/csList_Ball_Player.h"

#include <array>

void csList_Ball_Player::setTexture3InBall(pf::TexturePtr t0, pf::TexturePtr t1, pf::TexturePtr t2) {
    pf::Renderer* mesh = rdBallMesh.Get();
    if (!mesh) return;
    const std::array<pf::TexturePtr, 3> textures{std::move(t0), std::move(t1), std::move(t2)};
    const auto& materials = mesh->SharedMaterials();
    // Stops at the shorter list and passes over empty slots.
    for (std::size_t i = 0; i < textures.size() && i < materials.size(); ++i)
        if (materials[i]) materials[i]->SetMainTexture(textures[i]);
}
