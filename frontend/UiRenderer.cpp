/*
 * Draw takes the UI system's list in order, works out a scissor rectangle for each graphic and
 * sends it to the image or the text path. Both paths only append triangles to the shared batch;
 * Draw flushes it whenever the scissor changes and once at the end. Depth testing is off, so list
 * order alone decides what covers what.
 */
#include "frontend/UiRenderer.h"

#include "frontend/TextQuads.h"
#include "platform/core/Engine.h"
#include "platform/render/TextureLibrary.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

namespace fe {

// Only references are kept, so the cache, the batch and the atlas must outlive the renderer.
UiRenderer::UiRenderer(TextureCache& textures, SpriteBatch& batch, GlyphAtlas& glyphs)
    : m_Textures(textures), m_Batch(batch), m_Glyphs(glyphs) {}

// Intersects the screen with every active mask above the graphic; an empty result means no mask
// applies and no scissor is needed.
std::optional<UiRenderer::Clip> UiRenderer::ClipOf(const pf::Graphic& graphic, int width, int height) const {
    float x0 = 0.f, y0 = 0.f, x1 = static_cast<float>(width), y1 = static_cast<float>(height);
    bool clipped = false;
    // Starts at the parent, so a mask on the graphic's own object does not clip it.
    for (const pf::Transform* t = graphic.GetTransform().Parent(); t; t = t->Parent()) {
        const pf::RectMask* mask = t->Object().Get<pf::RectMask>();
        const auto* rt = dynamic_cast<const pf::RectTransform*>(t);
        if (!mask || !mask->IsActiveAndEnabled() || !rt) continue;
        // The scissor is axis-aligned, so a rotated mask clips to the box around its four corners.
        const auto corners = rt->WorldCorners();
        float mx0 = corners[0].x, my0 = corners[0].y, mx1 = corners[0].x, my1 = corners[0].y;
        for (const auto& c : corners) {
            mx0 = std::min(mx0, c.x);
            my0 = std::min(my0, c.y);
            mx1 = std::max(mx1, c.x);
            my1 = std::max(my1, c.y);
        }
        x0 = std::max(x0, mx0);
        y0 = std::max(y0, my0);
        x1 = std::min(x1, mx1);
        y1 = std::min(y1, my1);
        clipped = true;
    }
    if (!clipped) return std::nullopt;
    // Rounds outwards so partly covered pixels stay in: edges at 10.2 and 20.5 give x = 10 and a
    // width of 11.
    const int ix0 = static_cast<int>(std::floor(x0)), iy0 = static_cast<int>(std::floor(y0));
    const int ix1 = static_cast<int>(std::ceil(x1)), iy1 = static_cast<int>(std::ceil(y1));
    // Masks that do not overlap would give a negative size, which glScissor rejects; zero marks
    // the clip as empty.
    return Clip{ix0, iy0, std::max(0, ix1 - ix0), std::max(0, iy1 - iy0)};
}

void UiRenderer::Draw(pf::Engine& engine, int width, int height) {
    m_Graphics = 0;
    pf::UiSystem* ui = engine.FindModule<pf::UiSystem>();
    if (!ui) return;
    const std::vector<pf::Graphic*> graphics = ui->DrawList();
    if (graphics.empty()) return;
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // The canvases' world space is screen pixels.
    m_Batch.Begin(pf::Matrix4x4::Orthographic(0.f, static_cast<float>(width), 0.f, static_cast<float>(height),
                                              -10000.f, 10000.f));
    // Empty stands for the scissor test being off, the state Draw also leaves behind.
    std::optional<Clip> current;
    for (const pf::Graphic* g : graphics) {
        if (g->GetColor().a <= 0.f) continue;
        const std::optional<Clip> clip = ClipOf(*g, width, height);
        if (clip != current) {
            // Pending triangles belong to the old clip and must be drawn before the scissor moves.
            m_Batch.Flush();
            if (clip) {
                glEnable(GL_SCISSOR_TEST);
                glScissor(clip->x, clip->y, clip->w, clip->h);
            } else {
                glDisable(GL_SCISSOR_TEST);
            }
            current = clip;
        }
        // Comes after the scissor update so current stays in step with GL; graphics skipped here
        // are not counted.
        if (clip && (clip->w == 0 || clip->h == 0)) continue;
        ++m_Graphics;
        if (const auto* image = dynamic_cast<const pf::Image*>(g))
            DrawImage(engine, *image);
        else if (const auto* text = dynamic_cast<const pf::Text*>(g))
            DrawText(*text);
    }
    m_Batch.Flush();
    glDisable(GL_SCISSOR_TEST);
}

void UiRenderer::DrawImage(pf::Engine& engine, const pf::Image& image) {
    const pf::RectTransform* rt = image.Rect();
    if (!rt) return;
    ImageShape shape;
    shape.type = image.GetType();
    shape.fillMethod = image.GetFillMethod();
    shape.fillOrigin = image.FillOrigin();
    shape.clockwise = image.FillClockwise();
    shape.fillAmount = image.FillAmount();
    shape.preserveAspect = image.PreserveAspect();
    // Without a sprite the white texture stays in place, and the image shows as its plain colour.
    pf::Rect uv{0.f, 0.f, 1.f, 1.f};
    GLuint texture = m_Textures.White();
    if (const pf::SpriteRef& sprite = image.GetSprite()) {
        const pf::TexturePtr picture = engine.Module<pf::TextureLibrary>().Load(sprite->texture);
        texture = m_Textures.Get(picture);
        shape.spriteSize = sprite->Size();
        if (picture && sprite->region.width > 0.f && sprite->region.height > 0.f) {
            // Regions count pixels from the picture's bottom-left corner.
            const auto w = static_cast<float>(picture->Width()), h = static_cast<float>(picture->Height());
            // uv holds an origin and a size, not two corners: in a picture 256 wide, a region at x
            // = 64 with width 32 gives 0.25 and 0.125.
            uv = {sprite->region.x / w, sprite->region.y / h, sprite->region.width / w,
                  sprite->region.height / h};
        } else if (picture) {
            // A sprite without a region uses the whole picture: uv stays 0 to 1 and the size comes
            // from the picture.
            shape.spriteSize = {static_cast<float>(picture->Width()), static_cast<float>(picture->Height())};
        }
    }
    // The vector is a member so that its capacity carries over from image to image.
    m_Vertices.clear();
    BuildImage(shape, rt->GetRect(), uv, m_Vertices);
    if (m_Vertices.empty()) return;
    m_Batch.SetTexture(texture);
    m_Batch.SetBlend(Blend::Alpha);
    // Vertices are built in the rectangle's local space and moved to screen pixels one by one
    // below.
    const pf::Matrix4x4 toWorld = rt->LocalToWorld();
    const pf::Color color = image.GetColor();
    for (const UiVertex& v : m_Vertices)
        m_Batch.Vertex(toWorld.MultiplyPoint3x4({v.position.x, v.position.y, 0.f}), v.uv, color);
}

void UiRenderer::DrawText(const pf::Text& text) {
    const pf::RectTransform* rt = text.Rect();
    if (!rt || text.GetText().empty()) return;
    const pf::TextLayout& layout = text.Layout();
    TextPlacement place;
    place.font = &text.GetFont();
    place.fontSize = static_cast<float>(text.FontSize());
    place.toWorld = rt->LocalToWorld();
    // Glyphs are drawn at the pixel size they cover on screen.
    const float scale = pf::Magnitude(place.toWorld.MultiplyVector({1.f, 0.f, 0.f}));
    // The scale is measured along the local x axis only: font size 20 under a scale of 1.5 asks
    // RasterSize for 30.
    place.rasterSize = RasterSize(place.fontSize * scale);
    place.color = text.GetColor();
    place.lineOrigins.reserve(layout.lines.size());
    // AddTextQuads pairs origins with lines by index and stops at the shorter list, so each line
    // needs its entry.
    for (std::size_t i = 0; i < layout.lines.size(); ++i)
        place.lineOrigins.push_back(text.LineOrigin(i));
    // AddTextQuads sets the texture but not the blend mode, so it is chosen here.
    m_Batch.SetBlend(Blend::Alpha);
    AddTextQuads(m_Batch, m_Glyphs, layout, place);
}

} // namespace fe
