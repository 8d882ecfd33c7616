/*
 * Collects coloured, textured triangles in world space and draws them with as few calls as it can.
 * Vertices wait in memory until the texture, blend, view or fog changes, or until the caller
 * flushes. Flush then picks the shader variant and draws them all with the state they were added
 * under. Callers must therefore set the state before adding vertices, and flush before drawing
 * anything else that has to come later.
 */
#include "frontend/SpriteBatch.h"

#include <cstddef>
#include <string>

namespace fe {
namespace {

// Positions arrive in world space, so there is no model matrix and objects with different
// transforms can share a draw.
const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
#ifdef FOG
out vec3 vWorld;
#endif
void main() {
    vUv = aUv;
    vColor = aColor;
#ifdef FOG
    vWorld = aPosition;
#endif
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// With COVERAGE the texture's red channel only scales alpha and the colour comes from the vertex.
// Fog changes the colour last and leaves alpha alone.
const char* kFragment = R"(
in vec2 vUv;
in vec4 vColor;
#ifdef FOG
in vec3 vWorld;
#endif
uniform sampler2D uTexture;
out vec4 oColor;
void main() {
#ifdef COVERAGE
    oColor = vec4(vColor.rgb, vColor.a * texture(uTexture, vUv).r);
#else
    oColor = vColor * texture(uTexture, vUv);
#endif
#ifdef FOG
    oColor.rgb = ApplyFog(oColor.rgb, vWorld);
#endif
}
)";

// GLSL wants the version line first, so the switches follow it and the shader body comes after
// both.
std::string Header(bool coverage, bool fog) {
    std::string h = "#version 330 core\n";
    if (coverage) h += "#define COVERAGE 1\n";
    if (fog) h += "#define FOG 1\n";
    return h;
}

} // namespace

// The fog code goes in before the fragment body because ApplyFog has to be declared before it is
// called.
SpriteBatch::Variant::Variant(bool coverage, bool fog)
    : program(std::string("batch") + (coverage ? "+coverage" : "") + (fog ? "+fog" : ""),
              (Header(coverage, fog) + kVertex).c_str(),
              (Header(coverage, fog) + (fog ? kFogGlsl : "") + kFragment).c_str()) {
    viewProjection = program.Uniform("uViewProjection");
    fogUniforms.Find(program.Id());
}

// Needs a current GL context. The vertex array remembers the layout and its buffer, so Flush only
// has to bind it and fill the buffer.
SpriteBatch::SpriteBatch() {
    glGenVertexArrays(1, &m_Vao);
    glBindVertexArray(m_Vao);
    glGenBuffers(1, &m_Vbo);
    glBindBuffer(GL_ARRAY_BUFFER, m_Vbo);
    const auto stride = static_cast<GLsizei>(sizeof(BatchVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(BatchVertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(BatchVertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(BatchVertex, r)));
    glBindVertexArray(0);
    // Room for 1024 quads of six vertices before the vector has to grow.
    m_Vertices.reserve(6 * 1024);
}

SpriteBatch::~SpriteBatch() {
    glDeleteBuffers(1, &m_Vbo);
    glDeleteVertexArrays(1, &m_Vao);
}

void SpriteBatch::Begin(const pf::Matrix4x4& viewProjection, const FogState& fog) {
    // Waiting vertices belong to the old view and must be drawn with it.
    Flush();
    m_Fog = fog;
    m_ViewProjection = viewProjection;
}

SpriteBatch::Variant& SpriteBatch::Program(bool coverage, bool fog) {
    // Bit 0 is coverage and bit 1 is fog, so coverage with fog uses slot 3.
    std::unique_ptr<Variant>& slot = m_Variants[(coverage ? 1u : 0u) | (fog ? 2u : 0u)];
    if (!slot) slot = std::make_unique<Variant>(coverage, fog);
    return *slot;
}

void SpriteBatch::SetTexture(GLuint texture, bool alphaOnly) {
    if (texture == m_Texture && alphaOnly == m_AlphaTexture) return;
    // Has to run before the fields change, since Flush reads them. The early return above is what
    // lets neighbours with the same texture share a call.
    Flush();
    m_Texture = texture;
    m_AlphaTexture = alphaOnly;
}

void SpriteBatch::SetBlend(Blend blend) {
    if (blend == m_Blend) return;
    Flush();
    m_Blend = blend;
}

void SpriteBatch::Vertex(const pf::Vector3& p, const pf::Vector2& uv, const pf::Color& c) {
    m_Vertices.push_back({p.x, p.y, p.z, uv.x, uv.y, c.r, c.g, c.b, c.a});
}

void SpriteBatch::Quad(const pf::Vector3 (&p)[4], const pf::Vector2 (&uv)[4], const pf::Color& c) {
    // Corners must go round the edge; both triangles share the diagonal from 0 to 2.
    for (int i : {0, 1, 2, 0, 2, 3})
        Vertex(p[i], uv[i], c);
}

void SpriteBatch::Quad(const pf::Vector3 (&p)[4], const pf::Vector2 (&uv)[4], const pf::Color (&c)[4]) {
    for (int i : {0, 1, 2, 0, 2, 3})
        Vertex(p[i], uv[i], c[i]);
}

// Depth test, depth writes and culling are left as the caller set them. Blending is left on.
void SpriteBatch::Flush() {
    if (m_Vertices.empty()) return;
    const Variant& v = Program(m_AlphaTexture, m_Fog.mode != 0);
    v.program.Use();
    glUniformMatrix4fv(v.viewProjection, 1, GL_FALSE, m_ViewProjection.m.data());
    v.fogUniforms.Set(m_Fog, m_Blend == Blend::Additive);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_Texture);
    glEnable(GL_BLEND);
    if (m_Blend == Blend::Additive)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    else
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(m_Vao);
    glBindBuffer(GL_ARRAY_BUFFER, m_Vbo);
    // Fresh storage for each draw spares the driver from waiting until the GPU has finished with
    // the previous contents.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_Vertices.size() * sizeof(BatchVertex)),
                 m_Vertices.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(m_Vertices.size()));
    ++m_DrawCalls;
    // Without this the same triangles would be drawn again by the next flush. The vector keeps its
    // memory.
    m_Vertices.clear();
}

} // namespace fe
