/*
 * Draws a frame of the 3D scene. Draw collects the visible renderers, the particle systems and the
 * running cameras once, then hands each camera that still shows to DrawCamera. That sorts what the
 * camera's mask lets through into opaque meshes, drawn at once, and a back-to-front list. Meshes
 * draw directly, while trails, lines, texts and particles go through the shared sprite batch,
 * which must be flushed wherever a direct draw comes between. Text layouts are kept from frame to
 * frame and dropped once a frame passes without using them.
 */
#include "frontend/SceneRenderer.h"

#include "frontend/Billboards.h"
#include "frontend/ShaderStyle.h"
#include "frontend/TextQuads.h"
#include "platform/core/Engine.h"
#include "platform/log/EngineLog.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TextMesh.h"
#include "platform/render/TexturedQuad.h"
#include "platform/render/TrailRenderer.h"
#include "platform/ui/Font.h"

#include <algorithm>
#include <cmath>

namespace fe {
namespace {

// The sun stands high behind the usual shooting position, a little to the left.
const pf::Vector3 kTowardsSun = pf::Normalized(pf::Vector3{-0.35f, 0.85f, -0.4f});
constexpr float kAmbient = 0.55f;
constexpr float kSun = 0.55f;

// A layer outside 0..31 has no bit in the mask and counts as seen by every camera. The test comes
// before the shift, which is undefined for such amounts. A mask of 5 lets layers 0 and 2 through.
bool InMask(const pf::Component& c, std::uint32_t mask) {
    const int layer = c.Object().Layer();
    return layer < 0 || layer > 31 || ((mask >> layer) & 1u) != 0;
}

// The inverse transpose keeps normals at right angles to a surface under uneven scale: a scale of
// 2 along x halves the normal's x. Lengths are not kept. The first index runs fastest in the
// result, the column order that glUniformMatrix3fv expects without transposing.
std::array<float, 9> NormalMatrix(const pf::Matrix4x4& model) {
    const pf::Matrix4x4 n = pf::Transpose(pf::Inverse(model));
    return {n(0, 0), n(1, 0), n(2, 0), n(0, 1), n(1, 1), n(2, 1), n(0, 2), n(1, 2), n(2, 2)};
}

// Only the sign matters to the caller: a scale of (-1, 1, 1) gives -1, a mirrored mesh.
// Translation plays no part.
float Determinant3(const pf::Matrix4x4& m) {
    return m(0, 0) * (m(1, 1) * m(2, 2) - m(1, 2) * m(2, 1)) -
           m(0, 1) * (m(1, 0) * m(2, 2) - m(1, 2) * m(2, 0)) +
           m(0, 2) * (m(1, 0) * m(2, 1) - m(1, 1) * m(2, 0));
}

} // namespace

// The three are held by reference and must outlive this renderer.
SceneRenderer::SceneRenderer(TextureCache& textures, SpriteBatch& batch, GlyphAtlas& glyphs)
    : m_Textures(textures), m_Batch(batch), m_Glyphs(glyphs) {}

void SceneRenderer::Draw(pf::Engine& engine, int width, int height) {
    m_Stats = {};
    m_Renderers.clear();
    // The raw pointers are good for this frame only. The lists are members so that their memory is
    // reused, and are filled once for all cameras.
    for (const pf::Renderer* r : engine.FindAll<pf::Renderer>())
        if (r->IsVisible()) m_Renderers.push_back(r);
    m_ParticleSystems.clear();
    for (const pf::ParticleSystem* p : engine.FindAll<pf::ParticleSystem>())
        if (p->IsActiveAndEnabled() && p->ParticleCount() > 0) m_ParticleSystems.push_back(p);
    // Marks all layouts as unused. LayoutOf sets the mark again, and the sweep at the end of the
    // frame drops the rest, so no entry stays behind for a text that is gone.
    for (auto& [key, cached] : m_TextLayouts)
        cached.seen = false;

    std::vector<const pf::Camera*> cameras;
    for (const pf::Camera* c : engine.FindAll<pf::Camera>())
        if (c->IsActiveAndEnabled()) cameras.push_back(c);
    // Stable, so cameras of equal depth keep the order in which the engine lists them and do not
    // swap between frames.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const pf::Camera* a, const pf::Camera* b) { return a->Depth() < b->Depth(); });

    // A camera that clears the whole screen hides what the cameras before it
    // drew; when none does, the frame starts black.
    auto coversScreen = [&](const pf::Camera& c) {
        const pf::Rect r = c.PixelRect();
        return c.ClearsColor() && r.XMin() <= 0.f && r.YMin() <= 0.f &&
               r.XMax() >= static_cast<float>(width) && r.YMax() >= static_cast<float>(height);
    };
    // The loop runs to the end, so the last covering camera wins: if cameras 0 and 2 of three
    // cover the screen, only camera 2 is drawn. With none, first stays 0 and all are drawn.
    std::size_t first = 0;
    bool covered = false;
    for (std::size_t i = 0; i < cameras.size(); ++i)
        if (coversScreen(*cameras[i])) {
            first = i;
            covered = true;
        }
    // glClear obeys the scissor rectangle and the depth mask, so both are reset before clearing.
    glDisable(GL_SCISSOR_TEST);
    if (!covered) {
        glDepthMask(GL_TRUE);
        glClearColor(0.f, 0.f, 0.f, 1.f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    for (std::size_t i = first; i < cameras.size(); ++i)
        DrawCamera(*cameras[i], width, height);
    // Leaves a known state behind: full viewport, no scissor, depth test or culling, and depth
    // writes on.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);

    std::erase_if(m_TextLayouts, [](const auto& entry) { return !entry.second.seen; });
}

void SceneRenderer::DrawCamera(const pf::Camera& camera, int width, int height) {
    // The edges are rounded, not the size, so neighbouring viewports meet without a gap. On a
    // screen 101 wide split at 50.5, the left one covers 0 to 51 and the right one 51 to 101.
    const pf::Rect r = camera.PixelRect();
    const int x0 = std::clamp(static_cast<int>(std::lround(r.XMin())), 0, width);
    const int y0 = std::clamp(static_cast<int>(std::lround(r.YMin())), 0, height);
    const int x1 = std::clamp(static_cast<int>(std::lround(r.XMax())), 0, width);
    const int y1 = std::clamp(static_cast<int>(std::lround(r.YMax())), 0, height);
    if (x1 <= x0 || y1 <= y0) return;
    const pf::Transform& t = camera.GetTransform();
    View view;
    view.viewProjection = camera.ProjectionMatrix() * camera.ViewMatrix();
    view.eye = t.Position();
    view.fog = FogOf(camera.GetEngine(), view.eye);
    const pf::Quaternion rot = t.Rotation();
    view.right = rot * pf::Vector3::Right();
    view.up = rot * pf::Vector3::Up();
    const pf::Vector3 forward = rot * pf::Vector3::Forward();
    const std::uint32_t mask = camera.CullingMask();

    // Opaque meshes first; everything else is drawn back to front after them.
    m_Opaque.clear();
    m_Blended.clear();
    for (const pf::Renderer* renderer : m_Renderers) {
        if (!InMask(*renderer, mask)) continue;
        // The cast is null for trails, lines and texts, which therefore always land in the blended
        // list. A mesh without a material counts as opaque.
        const auto* mesh = dynamic_cast<const pf::MeshRenderer*>(renderer);
        const pf::MaterialPtr material = renderer->SharedMaterial();
        if (mesh && !(material && StyleOf(material->Shader()).transparent)) {
            m_Opaque.push_back(mesh);
            continue;
        }
        // Depth along the view direction, not the straight distance: with the eye at the origin
        // looking along +z, a centre at (3, 0, 4) gives 4, not 5.
        const float distance = pf::Dot(renderer->WorldBounds().center - view.eye, forward);
        m_Blended.push_back({distance, renderer, nullptr});
    }
    // A particle system is sorted as a whole by its object's position, so its particles do not
    // interleave with other blended objects.
    for (const pf::ParticleSystem* p : m_ParticleSystems) {
        if (!InMask(*p, mask)) continue;
        const float distance = pf::Dot(p->GetTransform().Position() - view.eye, forward);
        m_Blended.push_back({distance, nullptr, p});
    }
    // Its depth clear would serve only its own drawing.
    if (!camera.ClearsColor() && m_Opaque.empty() && m_Blended.empty()) return;
    // Farthest first. Equal distances keep the order of the list, renderers before particle
    // systems, which avoids flicker between frames.
    std::stable_sort(m_Blended.begin(), m_Blended.end(),
                     [](const Blended& a, const Blended& b) { return a.distance > b.distance; });

    ++m_Stats.cameras;
    glViewport(x0, y0, x1 - x0, y1 - y0);
    // A whole-screen clear without a scissor is far cheaper for a software rasterizer.
    if (x0 == 0 && y0 == 0 && x1 == width && y1 == height) {
        glDisable(GL_SCISSOR_TEST);
    } else {
        glEnable(GL_SCISSOR_TEST);
        glScissor(x0, y0, x1 - x0, y1 - y0);
    }
    glDepthMask(GL_TRUE);
    if (camera.ClearsColor()) {
        const pf::Color& bg = camera.BackgroundColor();
        glClearColor(bg.r, bg.g, bg.b, 1.f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
        // Depth is cleared even when the colour stays, so this camera's objects cover the earlier
        // picture however near its objects were.
        glClear(GL_DEPTH_BUFFER_BIT);
    }

    glEnable(GL_DEPTH_TEST);
    // With LEQUAL a surface at the same depth as an earlier one still shows, so the later of two
    // coplanar meshes wins.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    for (const pf::MeshRenderer* mesh : m_Opaque)
        DrawMesh(*mesh, view, false);

    // Blended surfaces are still tested against the opaque depth but write none, so one never
    // hides another; the sorting alone decides how they overlap.
    glDepthMask(GL_FALSE);
    m_Batch.Begin(view.viewProjection, view.fog);
    for (const Blended& b : m_Blended) {
        ++m_Stats.blended;
        if (b.particles) {
            DrawParticles(*b.particles, view);
        } else if (const auto* mesh = dynamic_cast<const pf::MeshRenderer*>(b.renderer)) {
            // The batch holds vertices of objects at least as far away as this mesh, so they must
            // reach the screen before it.
            m_Batch.Flush();
            DrawMesh(*mesh, view, true);
            m_Batch.Begin(view.viewProjection, view.fog);
        } else if (const auto* trail = dynamic_cast<const pf::TrailRenderer*>(b.renderer)) {
            DrawTrail(*trail, view);
        } else if (const auto* line = dynamic_cast<const pf::LineRenderer*>(b.renderer)) {
            DrawLine(*line, view);
        } else if (const auto* text = dynamic_cast<const pf::TextMesh*>(b.renderer)) {
            DrawTextMesh(*text, view);
        }
    }
    // Must come before depth writes are turned on again, or the last batched quads would write
    // depth.
    m_Batch.Flush();
    glDepthMask(GL_TRUE);
}

// Serves both passes. It sets the program, texture, culling and blending itself, but takes the
// depth state from DrawCamera. Without a material the mesh is drawn opaque, lit, white and
// untextured.
void SceneRenderer::DrawMesh(const pf::MeshRenderer& renderer, const View& view, bool blendedPass) {
    const pf::MaterialPtr material = renderer.SharedMaterial();
    const ShaderStyle style = material ? StyleOf(material->Shader()) : ShaderStyle{};
    pf::Matrix4x4 model = renderer.GetTransform().LocalToWorld();
    pf::PrimitiveMesh shape = renderer.Primitive();
    // The warning appears once per model path, since insert reports success only for a new one.
    if (!renderer.IsPrimitive()) {
        // No model formats yet: a model shows as the box of its bounds.
        if (m_ModelsWarned.insert(renderer.ModelPath()).second)
            pf::EngineLog::Warning("front end: model " + renderer.ModelPath() + " is drawn as its bounds");
        const pf::Bounds b = renderer.LocalBounds();
        // Read from right to left: the unit cube is scaled to the bounds, moved to their centre,
        // then placed in the world. With centre (0, 1, 0) and size (2, 4, 2), the corner (0.5,
        // 0.5, 0.5) becomes (1, 3, 1) in local space.
        model = model * pf::Matrix4x4::Translate(b.center) * pf::Matrix4x4::Scale(b.Size());
        shape = pf::PrimitiveMesh::Cube;
    }
    ++m_Stats.meshes;

    const pf::TexturePtr texture = material ? material->MainTexture() : nullptr;
    const MeshShader& shader = m_Shaders.Get(texture != nullptr, view.fog.mode != 0);
    // The glUniform calls below write to the program in use, so this has to come first.
    shader.program.Use();
    const pf::Matrix4x4 mvp = view.viewProjection * model;
    glUniformMatrix4fv(shader.mvp, 1, GL_FALSE, mvp.m.data());
    glUniformMatrix4fv(shader.model, 1, GL_FALSE, model.m.data());
    shader.fogUniforms.Set(view.fog, blendedPass && style.additive);
    const auto normal = NormalMatrix(model);
    glUniformMatrix3fv(shader.normal, 1, GL_FALSE, normal.data());
    const pf::Color tint = material ? TintOf(*material) : pf::Color::White();
    glUniform4f(shader.color, tint.r, tint.g, tint.b, tint.a);
    const pf::Vector2 tiling = material ? material->MainTextureScale() : pf::Vector2::One();
    const pf::Vector2 offset = material ? material->MainTextureOffset() : pf::Vector2::Zero();
    // Picture coordinate = (the quad's own coordinate) * tiling + offset.
    pf::Vector2 lo{0.f, 0.f}, hi{1.f, 1.f};
    if (const auto* quad = dynamic_cast<const pf::TexturedQuad*>(&renderer)) {
        lo = quad->TexCoordLeftBottom();
        hi = quad->TexCoordRightTop();
    }
    // The first two values scale, the last two shift. With lo.x = 0.25, hi.x = 0.75, a tiling of 2
    // and an offset of 0.1, the scale is 1 and the shift 0.6, so the quad shows 0.6 to 1.6.
    glUniform4f(shader.uvTransform, (hi.x - lo.x) * tiling.x, (hi.y - lo.y) * tiling.y,
                lo.x * tiling.x + offset.x, lo.y * tiling.y + offset.y);
    glUniform1i(shader.lit, style.lit ? 1 : 0);
    glUniform3f(shader.lightDir, kTowardsSun.x, kTowardsSun.y, kTowardsSun.z);
    glUniform3f(shader.ambient, kAmbient, kAmbient, kAmbient);
    glUniform3f(shader.sun, kSun, kSun, kSun);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_Textures.Get(texture));

    // The view flips z, so outward faces reach the screen clockwise; a
    // mirrored transform flips them once more. Two-sided surfaces light each
    // face by the side it shows.
    glFrontFace(Determinant3(model) < 0.f ? GL_CCW : GL_CW);
    if (style.twoSided) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
    }
    if (blendedPass) {
        glEnable(GL_BLEND);
        // Additive blending leaves the target's alpha alone. Normal blending takes the source
        // alpha with factor ONE, so an opaque target stays opaque: 0.5 + 1 * 0.5 = 1, where
        // SRC_ALPHA would give 0.75.
        if (style.additive)
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        else
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glDisable(GL_BLEND);
    }
    m_Meshes.Draw(shape);
    glBindVertexArray(0);
    // The batch does not set culling itself, so it would lose quads that wind the other way if
    // this stayed on.
    glDisable(GL_CULL_FACE);
}

// Call before adding vertices, as a change of texture or blend flushes those waiting. The tint
// goes back to the caller to be multiplied into the vertex colours, so objects that differ only in
// tint can share a draw call.
void SceneRenderer::UseBatchMaterial(const pf::Renderer& renderer, pf::Color& tint) {
    const pf::MaterialPtr material = renderer.SharedMaterial();
    const ShaderStyle style = material ? StyleOf(material->Shader()) : ShaderStyle{};
    tint = material ? TintOf(*material) : pf::Color::White();
    m_Batch.SetTexture(m_Textures.Get(material ? material->MainTexture() : nullptr));
    m_Batch.SetBlend(style.additive ? Blend::Additive : Blend::Alpha);
}

void SceneRenderer::DrawTrail(const pf::TrailRenderer& trail, const View& view) {
    const auto& points = trail.Points();
    std::vector<RibbonPoint> ribbon;
    ribbon.reserve(points.size() + 1);
    for (const auto& p : points)
        ribbon.push_back({p.position, 0.f, {}});
    const pf::Vector3 head = trail.GetTransform().Position();
    // The object's present position becomes the newest point unless it lies within 0.0001 of the
    // last one (1e-8 is squared). A doubled point would make a segment without a direction.
    if (ribbon.empty() || pf::SqrMagnitude(ribbon.back().position - head) > 1e-8f)
        ribbon.push_back({head, 0.f, {}});
    // Also keeps last at 1 or more for the division below.
    if (ribbon.size() < 2) return;
    pf::Color tint;
    UseBatchMaterial(trail, tint);
    const float last = static_cast<float>(ribbon.size() - 1);
    for (std::size_t i = 0; i < ribbon.size(); ++i) {
        const float fromHead =
            (last - static_cast<float>(i)) / last; // 0 at the object, 1 at the oldest point
        // Points run from oldest to newest. With five of them last is 4, so point 0 gets fromHead
        // 1 and the end width, point 1 gets 0.75, and the head gets 0 and the start width.
        ribbon[i].width = trail.StartWidth() + (trail.EndWidth() - trail.StartWidth()) * fromHead;
        ribbon[i].color = pf::LerpUnclamped(trail.StartColor(), trail.EndColor(), fromHead) * tint;
    }
    AddRibbon(m_Batch, ribbon, view.eye, false);
}

// Only positions pass through the object's transform; widths are used as given, so scaling the
// object does not thicken its line.
void SceneRenderer::DrawLine(const pf::LineRenderer& line, const View& view) {
    const auto& positions = line.Positions();
    if (positions.size() < 2) return;
    pf::Color tint;
    UseBatchMaterial(line, tint);
    const pf::Matrix4x4 toWorld =
        line.UsesWorldSpace() ? pf::Matrix4x4::Identity() : line.GetTransform().LocalToWorld();
    std::vector<RibbonPoint> ribbon(positions.size());
    const float last = static_cast<float>(positions.size() - 1);
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const float t = static_cast<float>(i) / last;
        ribbon[i].position = toWorld.MultiplyPoint3x4(positions[i]);
        ribbon[i].width = line.StartWidth() + (line.EndWidth() - line.StartWidth()) * t;
        ribbon[i].color = pf::LerpUnclamped(line.StartColor(), line.EndColor(), t) * tint;
    }
    AddRibbon(m_Batch, ribbon, view.eye, line.IsLoop());
}

const pf::TextLayout& SceneRenderer::LayoutOf(const pf::TextMesh& text) {
    const pf::Font& font = pf::FontLibrary::Default();
    CachedText& c = m_TextLayouts[&text];
    c.seen = true;
    // Lays the text out again when its words, size or the font's generation changed, and also when
    // the stored layout is empty though there is text. Colour, anchor, alignment and character
    // size need no check, since DrawTextMesh applies them afterwards. The returned reference holds
    // until the sweep at the end of Draw, as map entries do not move.
    if (c.text != text.Text() || c.fontSize != text.FontSize() || c.generation != font.Generation() ||
        (c.layout.lines.empty() && !text.Text().empty())) {
        pf::TextLayoutSettings s;
        s.fontSize = static_cast<float>(text.FontSize());
        c.layout = pf::LayoutText(font, text.Text(), s);
        c.text = text.Text();
        c.fontSize = text.FontSize();
        c.generation = font.Generation();
    }
    return c.layout;
}

void SceneRenderer::DrawTextMesh(const pf::TextMesh& text, const View& view) {
    if (text.Text().empty()) return;
    const pf::TextLayout& layout = LayoutOf(text);
    // The anchor counts along rows of three. A value of 5 gives column 2 and row 1, so left is -w
    // and bottom is -h / 2: the origin sits halfway up the right edge.
    const int a = static_cast<int>(text.GetAnchor());
    const int column = a % 3, row = a / 3;
    // The anchor point of the text block sits at the object's origin.
    const float w = layout.width, h = layout.height;
    const float left = -w * (column == 0 ? 0.f : column == 1 ? 0.5f : 1.f);
    const float bottom = -h * (row == 0 ? 1.f : row == 1 ? 0.5f : 0.f);
    TextPlacement place;
    place.font = &pf::FontLibrary::Default();
    place.fontSize = static_cast<float>(text.FontSize());
    // Twice the font size within 24 to 96: size 10 asks for 24, size 30 for 60 and size 60 for 96.
    place.rasterSize = RasterSize(std::clamp(static_cast<float>(text.FontSize()) * 2.f, 24.f, 96.f));
    place.color = text.TextColor();
    if (const pf::MaterialPtr m = text.SharedMaterial()) place.color = place.color * TintOf(*m);
    // Layout units are font pixels; a character size of 1 at font size 10 is one world unit per em.
    const float k = text.CharacterSize() / 10.f;
    // Scaled before the object's own transform. At font size 20 and character size 1, k is 0.1, so
    // an em of 20 pixels becomes 2 units.
    place.toWorld = text.GetTransform().LocalToWorld() * pf::Matrix4x4::Scale({k, k, k});
    // Alignment moves a line within the block: in a block 100 wide, a line of 60 shifts by 20 when
    // centred and by 40 when right-aligned. Baselines count down from the block's top edge, which
    // is bottom + h.
    for (const pf::TextLine& line : layout.lines) {
        float x = left;
        if (text.GetAlignment() == pf::TextMesh::Alignment::Center) x = left + (w - line.width) * 0.5f;
        if (text.GetAlignment() == pf::TextMesh::Alignment::Right) x = left + w - line.width;
        place.lineOrigins.push_back({x, bottom + h - line.baseline});
    }
    // A material lends a text only its tint; even an additive one blends by alpha here.
    m_Batch.SetBlend(Blend::Alpha);
    (void)view;
    AddTextQuads(m_Batch, m_Glyphs, layout, place);
}

// The camera's right and up axes turn each particle towards the view. Particles are drawn in
// stored order, with their own colour and no material, and count once per camera that draws them.
void SceneRenderer::DrawParticles(const pf::ParticleSystem& system, const View& view) {
    m_Batch.SetTexture(m_Textures.Spot());
    m_Batch.SetBlend(Blend::Alpha);
    for (const auto& p : system.Particles()) {
        AddBillboard(m_Batch, p.position, p.size, view.right, view.up, p.color);
        ++m_Stats.particles;
    }
}

} // namespace fe
