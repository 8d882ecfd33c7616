// Picks one tile of a sheet for its object: the mesh's texture coordinates
// become (u / TileCountXi + OffsetXf, v / TileCountYi + OffsetYf). The mapping
// is folded into the object's own copies of its materials (tiling and offset),
// which draws the same as rewriting the mesh.
#pragma once

#include "platform/core/Component.h"

class csSetOffetUV : public pf::Component {
public:
    int TileCountXi = 1;
    int TileCountYi = 1;
    float OffsetXf = 0.f;
    float OffsetYf = 0.f;

    // The same with the given counts; a count below 1 is logged and changes nothing.
    void SetUVTileinMesh(int p_x, int p_y);

    void OnStart() override;
};
