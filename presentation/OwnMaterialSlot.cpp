/*
 * Clones a material once, puts the clone in the renderer's slot and hands out that clone on later
 * calls.
 */
#include "presentation/OwnMaterialSlot.h"

#include "platform/render/Renderer.h"

#include <vector>

pf::Material* OwnMaterialSlot::Get(pf::Renderer* renderer, int index) {
    if (!renderer || index < 0) return nullptr;
    std::vector<pf::MaterialPtr> materials = renderer->SharedMaterials();
    if (index >= static_cast<int>(materials.size()) || !materials[index]) return nullptr;
    // The slot itself is compared too, so a material put there since the last call is cloned
    // afresh.
    if (m_Copy && m_Renderer == renderer && m_Index == index && materials[index] == m_Copy)
        return m_Copy.get();
    m_Copy = materials[index]->Clone(materials[index]->Name() + " (Instance)");
    materials[index] = m_Copy;
    renderer->SetSharedMaterials(std::move(materials));
    m_Renderer = renderer;
    m_Index = index;
    return m_Copy.get();
}
