/*
 * Uploads each primitive mesh once, into its own vertex array with a vertex and an index buffer,
 * and draws it from there. The constructor and the destructor both need the GL context to be
 * current.
 */
#include "frontend/MeshCache.h"

#include "frontend/PrimitiveGeometry.h"

#include <cstddef>

namespace fe {

MeshCache::MeshCache() {
    // The array index is the PrimitiveMesh value, and Get relies on the same numbering.
    for (std::size_t i = 0; i < m_Meshes.size(); ++i) {
        const MeshData data = BuildPrimitive(static_cast<pf::PrimitiveMesh>(i));
        GpuMesh& g = m_Meshes[i];
        glGenVertexArrays(1, &g.vao);
        glBindVertexArray(g.vao);
        glGenBuffers(1, &g.vbo);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                     data.vertices.data(), GL_STATIC_DRAW);
        glGenBuffers(1, &g.ebo);
        // The vertex array records this binding, so it has to be bound already; Draw then only
        // needs to bind the vertex array.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ebo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                     data.indices.data(), GL_STATIC_DRAW);
        const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
        // Locations 0, 1 and 2 must match the layout of the mesh vertex shader.
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(MeshVertex, uv)));
        g.indexCount = static_cast<GLsizei>(data.indices.size());
    }
    // Otherwise an index buffer bound later would replace the one recorded in the last mesh.
    glBindVertexArray(0);
}

MeshCache::~MeshCache() {
    for (GpuMesh& g : m_Meshes) {
        glDeleteBuffers(1, &g.ebo);
        glDeleteBuffers(1, &g.vbo);
        glDeleteVertexArrays(1, &g.vao);
    }
}

void MeshCache::Draw(pf::PrimitiveMesh mesh) const {
    const GpuMesh& g = Get(mesh);
    glBindVertexArray(g.vao);
    // The null pointer is an offset of 0 into the index buffer.
    glDrawElements(GL_TRIANGLES, g.indexCount, GL_UNSIGNED_INT, nullptr);
}

} // namespace fe
