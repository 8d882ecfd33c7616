// A renderer's own copy of one of its materials, made on first use, so a
// component that animates a sheet or scrolls a texture changes only its own
// object and not every renderer sharing the material.
#pragma once

#include "platform/core/Handle.h"
#include "platform/render/Material.h"

namespace pf {
class Renderer;
}

class OwnMaterialSlot {
public:
    // nullptr without a renderer or a material at that index.
    pf::Material* Get(pf::Renderer* renderer, int index);

private:
    pf::Handle<pf::Renderer> m_Renderer;
    int m_Index = -1;
    pf::MaterialPtr m_Copy;
};
