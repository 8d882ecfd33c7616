/*
 * Opens font files with FreeType and pairs each face with a HarfBuzz font, so shaping and drawing
 * work from the same face. Lookups walk the chain in order and take the first face with a glyph,
 * so the order in which BuildDefault adds faces is the fallback priority. The default font is
 * built on first use and kept for the process. SetCjkRegion swaps a single face in place, and each
 * successful add or replacement bumps the generation.
 */
#include "platform/ui/Font.h"

#include "platform/log/EngineLog.h"
#include "platform/text/GlyphCoverage.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include <cmath>

namespace pf {

struct Font::Impl {
    struct Face {
        FT_Face ft = nullptr;
        hb_font_t* hb = nullptr;
        FontFaceInfo info;
        // Size last set on the face; the initial -1 makes the first ShapingFont call for an
        // ordinary size set it.
        float pixelSize = -1.f;
    };
    FT_Library library = nullptr;
    std::vector<Face> faces;

    // Face has no destructor and its pointers are copied as they are, so each opened face must be
    // released exactly once, by the Font that holds it.
    static void Release(Face& f) {
        if (f.hb) hb_font_destroy(f.hb);
        if (f.ft) FT_Done_Face(f.ft);
        f = {};
    }

    bool Open(const FontFaceFile& file, Face& out) {
        if (!library) return false;
        FT_Face ft = nullptr;
        if (FT_New_Face(library, file.path.c_str(), file.faceIndex, &ft) != 0) {
            EngineLog::Error("Font " + file.path + " face " + std::to_string(file.faceIndex) +
                             " cannot be opened");
            return false;
        }
        out.ft = ft;
        // The HarfBuzz font takes its own reference on the face, which is why Release drops both.
        out.hb = hb_ft_font_create_referenced(ft);
        out.info.path = file.path;
        out.info.faceIndex = file.faceIndex;
        out.info.family = ft->family_name ? ft->family_name : "";
        out.pixelSize = -1.f;
        return true;
    }
};

Font::Font() : m_Impl(std::make_unique<Impl>()) {
    if (FT_Init_FreeType(&m_Impl->library) != 0) {
        // A null library makes Open fail, which leaves the font empty but usable.
        m_Impl->library = nullptr;
        EngineLog::Error("FreeType could not start; texts cannot be measured");
    }
}

Font::~Font() {
    // Faces must go first, since shutting FreeType down destroys the faces opened from it.
    for (auto& f : m_Impl->faces)
        Impl::Release(f);
    if (m_Impl->library) FT_Done_FreeType(m_Impl->library);
}

bool Font::AddFace(const FontFaceFile& file) {
    Impl::Face face;
    if (!m_Impl->Open(file, face)) return false;
    m_Impl->faces.push_back(face);
    ++m_Generation;
    return true;
}

namespace {
int FindFaceIndexByFamily(FT_Library library, const std::string& path, const std::string& family) {
    FT_Face probe = nullptr;
    // Index -1 makes FreeType only report how many faces the file holds.
    if (!library || FT_New_Face(library, path.c_str(), -1, &probe) != 0) return -1;
    const long count = probe->num_faces;
    FT_Done_Face(probe);
    for (long i = 0; i < count; ++i) {
        FT_Face f = nullptr;
        if (FT_New_Face(library, path.c_str(), i, &f) != 0) continue;
        const bool match = f->family_name && family == f->family_name;
        FT_Done_Face(f);
        if (match) return static_cast<int>(i);
    }
    return -1;
}
} // namespace

bool Font::AddFaceByFamily(const std::string& path, const std::string& family) {
    const int index = FindFaceIndexByFamily(m_Impl->library, path, family);
    if (index < 0) {
        EngineLog::Error("Font " + path + " has no face of the family " + family);
        return false;
    }
    return AddFace({path, index});
}

bool Font::ReplaceFace(std::size_t index, const FontFaceFile& file) {
    if (index >= m_Impl->faces.size()) return false;
    Impl::Face face;
    // Opened before the old face is released, so a failure leaves the chain as it was.
    if (!m_Impl->Open(file, face)) return false;
    Impl::Release(m_Impl->faces[index]);
    m_Impl->faces[index] = face;
    ++m_Generation;
    return true;
}

std::size_t Font::FaceCount() const {
    return m_Impl->faces.size();
}

const FontFaceInfo& Font::FaceInfo(std::size_t index) const {
    // Throws std::out_of_range for a bad index, unlike NativeFace, which returns null.
    return m_Impl->faces.at(index).info;
}

bool Font::HasGlyph(std::size_t face, char32_t c) const {
    return face < m_Impl->faces.size() && FT_Get_Char_Index(m_Impl->faces[face].ft, c) != 0;
}

int Font::FaceFor(char32_t c) const {
    for (std::size_t i = 0; i < m_Impl->faces.size(); ++i)
        if (FT_Get_Char_Index(m_Impl->faces[i].ft, c) != 0) return static_cast<int>(i);
    return -1;
}

FT_FaceRec_* Font::NativeFace(std::size_t index) const {
    return index < m_Impl->faces.size() ? m_Impl->faces[index].ft : nullptr;
}

hb_font_t* Font::ShapingFont(std::size_t index, float pixelSize) const {
    if (index >= m_Impl->faces.size()) return nullptr;
    Impl::Face& f = m_Impl->faces[index];
    // A face carries one size at a time, so asking for another size also changes the font returned
    // earlier for this index.
    if (f.pixelSize != pixelSize) {
        // FreeType takes sizes in 1/64 point, and at 72 dpi a point is a pixel: 16.5 becomes 1056.
        // A size that rounds to 0 or less becomes 64, one pixel.
        const auto size26 = static_cast<FT_F26Dot6>(std::lround(pixelSize * 64.f));
        if (FT_Set_Char_Size(f.ft, 0, size26 > 0 ? size26 : 64, 72, 72) != 0) return nullptr;
        // HarfBuzz keeps its own copy of the scale and must be told, or advances would stay at the
        // old size.
        hb_ft_font_changed(f.hb);
        f.pixelSize = pixelSize;
    }
    return f.hb;
}

// ---------------------------------------------------------------- library

namespace {

std::string g_CjkRegion = "KR";
constexpr const char* kCjkFile = "NotoSansCJK-Regular.ttc";

// The largest std::size_t stands for no CJK face and so fails the bounds check against FaceCount
// in SetCjkRegion.
std::size_t g_CjkFace = static_cast<std::size_t>(-1);

bool AddFirst(Font& font, std::initializer_list<const char*> names) {
    for (const char* name : names)
        if (auto path = FindFontFile(name))
            if (font.AddFace({*path, 0})) return true;
    return false;
}

std::unique_ptr<Font> BuildDefault() {
    auto font = std::make_unique<Font>();
    if (!AddFirst(*font, {"NotoSans-Regular.ttf", "DejaVuSans.ttf"}))
        EngineLog::Warning("No Latin interface font found (NotoSans-Regular.ttf, DejaVuSans.ttf)");
    // Wider symbol coverage behind the main Latin face.
    if (font->FaceCount() == 0 || font->FaceInfo(0).family != "DejaVu Sans")
        AddFirst(*font, {"DejaVuSans.ttf"});
    if (!AddFirst(*font, {"NotoSansThai-Regular.ttf", "Garuda.ttf", "Loma.ttf", "Norasi.ttf"}))
        EngineLog::Warning("No Thai interface font found (NotoSansThai-Regular.ttf, fonts-thai-tlwg)");
    if (auto path = FindFontFile(kCjkFile)) {
        if (font->AddFaceByFamily(*path, "Noto Sans CJK " + g_CjkRegion)) g_CjkFace = font->FaceCount() - 1;
    } else {
        EngineLog::Warning(std::string("No CJK interface font found (") + kCjkFile + ")");
    }
    return font;
}

std::unique_ptr<Font>& DefaultSlot() {
    static std::unique_ptr<Font> font;
    return font;
}

} // namespace

Font& FontLibrary::Default() {
    auto& slot = DefaultSlot();
    if (!slot) slot = BuildDefault();
    return *slot;
}

bool FontLibrary::SetCjkRegion(const std::string& region) {
    if (region != "KR" && region != "JP" && region != "SC" && region != "TC" && region != "HK") {
        EngineLog::Warning("Unknown CJK region " + region);
        return false;
    }
    if (region == g_CjkRegion) return true;
    Font& font = Default();
    if (g_CjkFace >= font.FaceCount()) {
        // With no CJK face loaded, the region is only remembered, and false reports that no face
        // was switched.
        g_CjkRegion = region;
        return false;
    }
    const std::string path = font.FaceInfo(g_CjkFace).path;
    // The font's own library is private to it, so a short-lived one does the search; only the
    // index is kept.
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) return false;
    const int index = FindFaceIndexByFamily(lib, path, "Noto Sans CJK " + region);
    FT_Done_FreeType(lib);
    if (index < 0 || !font.ReplaceFace(g_CjkFace, {path, index})) return false;
    // Stored only once the swap has worked, so a failed swap keeps both the old region and the old
    // face.
    g_CjkRegion = region;
    return true;
}

const std::string& FontLibrary::CjkRegion() {
    return g_CjkRegion;
}

} // namespace pf
