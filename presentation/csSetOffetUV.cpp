/*
 * Narrows a renderer's materials to one tile of their texture at start. Each material is replaced
 * by a changed clone, so other users of the shared one keep their look.
 */
#include "presentation/csSetOffetUV.h"

#include "platform/core/SceneObject.h"
#include "platform/log/EngineLog.h"
#include "platform/render/Renderer.h"

#include <string>
#include <vector>

void csSetOffetUV::OnStart() {
    SetUVTileinMesh(TileCountXi, TileCountYi);
}

void csSetOffetUV::SetUVTileinMesh(int p_x, int p_y) {
    if (p_x < 1 || p_y < 1) {
        pf::EngineLog::Warning("csSetOffetUV on " + Object().Name() + ": tile counts " + std::to_string(p_x) +
                               " x " + std::to_string(p_y) + " pick no tile");
        return;
    }
    pf::Renderer* rd = Object().Get<pf::Renderer>();
    if (!rd) return;
    // uv' = uv / n + o, drawn through a material as uv' * tiling + offset.
    const pf::Vector2 n{static_cast<float>(p_x), static_cast<float>(p_y)};
    const pf::Vector2 o{OffsetXf, OffsetYf};
    std::vector<pf::MaterialPtr> materials = rd->SharedMaterials();
    for (pf::MaterialPtr& material : materials) {
        // An empty slot stays in the list, so the materials after it keep their places.
        if (!material) continue;
        const pf::Vector2 tiling = material->MainTextureScale();
        const pf::Vector2 offset = material->MainTextureOffset();
        material = material->Clone(material->Name() + " (Instance)");
        material->SetMainTextureScale({tiling.x / n.x, tiling.y / n.y});
        // With tiling 1, offset 0, 4 tiles and o 0.25, the scale and offset both become 0.25. A
        // second call starts from that result and would leave a scale of 1/16.
        material->SetMainTextureOffset({offset.x + tiling.x * o.x, offset.y + tiling.y * o.y});
    }
    rd->SetSharedMaterials(std::move(materials));
}
