// Base of everything the front end draws in the 3D scene: a component with
// shared materials and bounds. It draws while it is enabled on an active
// object; its bounds are known either way (the goal judge reads the bounds of
// invisible area volumes).
#pragma once

#include "platform/core/Component.h"
#include "platform/math/Bounds.h"
#include "platform/render/Material.h"

#include <vector>

namespace pf {

class Renderer : public Component {
public:
    // The first material; nullptr when there is none.
    MaterialPtr SharedMaterial() const { return m_Materials.empty() ? nullptr : m_Materials.front(); }
    void SetSharedMaterial(MaterialPtr material);
    const std::vector<MaterialPtr>& SharedMaterials() const { return m_Materials; }
    void SetSharedMaterials(std::vector<MaterialPtr> materials) { m_Materials = std::move(materials); }

    // Drawn this frame: enabled and on an active object.
    bool IsVisible() const { return IsActiveAndEnabled(); }

    // Bounds in the object's own space.
    virtual Bounds LocalBounds() const = 0;
    // The world axis-aligned box around the local bounds as the transform places them.
    Bounds WorldBounds() const;

private:
    std::vector<MaterialPtr> m_Materials;
};

} // namespace pf
