// The primitive meshes on the GPU, built once per GL context.
#pragma once

#include "frontend/Gl.h"
#include "platform/render/MeshRenderer.h"

#include <array>

namespace fe {

struct GpuMesh {
    GLuint vao = 0;
    GLuint vbo = 0;
    GLuint ebo = 0;
    GLsizei indexCount = 0;
};

class MeshCache {
public:
    MeshCache();
    ~MeshCache();
    MeshCache(const MeshCache&) = delete;
    MeshCache& operator=(const MeshCache&) = delete;

    const GpuMesh& Get(pf::PrimitiveMesh mesh) const { return m_Meshes[static_cast<std::size_t>(mesh)]; }
    // Binds the mesh's vertex array and draws its triangles.
    void Draw(pf::PrimitiveMesh mesh) const;

private:
    std::array<GpuMesh, 6> m_Meshes;
};

} // namespace fe
