#include "frontend/SpriteBatch.h"

#include <cstddef>
#include <string>

namespace fe {
namespace {

const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
out vec3 vWorld;
void main() {
    vUv = aUv;
    vColor = aColor;
    vWorld = aPosition;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const char* kFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec3 vWorld;
uniform sampler2D uTexture;
uniform int uAlphaOnly;
out vec4 oColor;
void main() {
    vec4 t = texture(uTexture, vUv);
    if (uAlphaOnly == 1) t = vec4(1.0, 1.0, 1.0, t.r);
    oColor = vColor * t;
    oColor.rgb = ApplyFog(oColor.rgb, vWorld);
}
)";

std::string FragmentSource() {
    return std::string("#version 330 core\n") + kFogGlsl + kFragment;
}

} // namespace

SpriteBatch::SpriteBatch() : m_Program("batch", kVertex, FragmentSource().c_str()) {
    m_ViewProjection = m_Program.Uniform("uViewProjection");
    m_AlphaOnly = m_Program.Uniform("uAlphaOnly");
    m_FogUniforms.Find(m_Program.Id());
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
    m_Vertices.reserve(6 * 1024);
}

SpriteBatch::~SpriteBatch() {
    glDeleteBuffers(1, &m_Vbo);
    glDeleteVertexArrays(1, &m_Vao);
}

void SpriteBatch::Begin(const pf::Matrix4x4& viewProjection, const FogState& fog) {
    Flush();
    m_Fog = fog;
    m_Program.Use();
    glUniformMatrix4fv(m_ViewProjection, 1, GL_FALSE, viewProjection.m.data());
}

void SpriteBatch::SetTexture(GLuint texture, bool alphaOnly) {
    if (texture == m_Texture && alphaOnly == m_AlphaTexture) return;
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
    for (int i : {0, 1, 2, 0, 2, 3})
        Vertex(p[i], uv[i], c);
}

void SpriteBatch::Quad(const pf::Vector3 (&p)[4], const pf::Vector2 (&uv)[4], const pf::Color (&c)[4]) {
    for (int i : {0, 1, 2, 0, 2, 3})
        Vertex(p[i], uv[i], c[i]);
}

void SpriteBatch::Flush() {
    if (m_Vertices.empty()) return;
    m_Program.Use();
    glUniform1i(m_AlphaOnly, m_AlphaTexture ? 1 : 0);
    m_FogUniforms.Set(m_Fog, m_Blend == Blend::Additive);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_Texture);
    glEnable(GL_BLEND);
    if (m_Blend == Blend::Additive)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    else
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(m_Vao);
    glBindBuffer(GL_ARRAY_BUFFER, m_Vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_Vertices.size() * sizeof(BatchVertex)),
                 m_Vertices.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(m_Vertices.size()));
    ++m_DrawCalls;
    m_Vertices.clear();
}

} // namespace fe
