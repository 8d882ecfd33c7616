/*
 * Opens font faces through FreeType and answers which characters they can draw. AddFont fills a
 * list of open faces that the const queries read, so a query sees just the faces added before it.
 * MissingGlyphs decodes its text with DecodeUtf8 and asks HasGlyph about each printable character.
 * The two free lookups keep no state: FindFontFile turns a file name into a path, and
 * FindFaceIndex turns a path and family into the index AddFont takes.
 */
#include "platform/text/GlyphCoverage.h"

#include "platform/log/EngineLog.h"
#include "platform/text/Utf8.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace pf {

// Defined here so the header needs no FreeType types. That is also why the destructor lives in
// this file: unique_ptr needs the complete type to delete it.
struct GlyphCoverage::Library {
    FT_Library library = nullptr;
    std::vector<FT_Face> faces;
};

GlyphCoverage::GlyphCoverage() : m_Lib(std::make_unique<Library>()) {
    // A failed start leaves a null library, which AddFont tests. The object stays usable but has
    // no faces, so HasGlyph answers false.
    if (FT_Init_FreeType(&m_Lib->library) != 0) {
        m_Lib->library = nullptr;
        EngineLog::Error("FreeType could not start; no font can be checked");
    }
}

GlyphCoverage::~GlyphCoverage() {
    // Faces go before the library: FT_Done_FreeType also destroys the faces still open, so the
    // reverse order would release them twice.
    for (FT_Face face : m_Lib->faces)
        FT_Done_Face(face);
    if (m_Lib->library) FT_Done_FreeType(m_Lib->library);
}

bool GlyphCoverage::AddFont(const std::string& path, int faceIndex) {
    if (!m_Lib->library) return false;
    FT_Face face = nullptr;
    if (FT_New_Face(m_Lib->library, path.c_str(), faceIndex, &face) != 0) {
        EngineLog::Error("Font " + path + " face " + std::to_string(faceIndex) + " cannot be opened");
        return false;
    }
    m_Lib->faces.push_back(face);
    return true;
}

std::size_t GlyphCoverage::FaceCount() const {
    return m_Lib->faces.size();
}

std::string GlyphCoverage::FaceName(std::size_t index) const {
    if (index >= m_Lib->faces.size()) return {};
    const FT_Face face = m_Lib->faces[index];
    // FreeType leaves either name null when the font lacks it, and building a std::string from
    // null is undefined.
    std::string name = face->family_name ? face->family_name : "";
    if (face->style_name) name += std::string(" ") + face->style_name;
    return name;
}

bool GlyphCoverage::HasGlyph(char32_t c) const {
    // FT_Get_Char_Index returns 0 for a character the face does not map, so one nonzero index
    // anywhere in the chain is enough.
    return std::any_of(m_Lib->faces.begin(), m_Lib->faces.end(),
                       [c](FT_Face face) { return FT_Get_Char_Index(face, c) != 0; });
}

std::vector<char32_t> GlyphCoverage::MissingGlyphs(std::string_view utf8) const {
    std::vector<char32_t> missing;
    for (char32_t c : DecodeUtf8(utf8)) {
        // Skips 0x00-0x1F and 0x7F-0x9F. Malformed bytes arrive as U+FFFD, which is not skipped
        // and is looked up like other characters.
        if (c < 0x20 || (c >= 0x7F && c < 0xA0)) continue;
        if (HasGlyph(c)) continue;
        if (std::find(missing.begin(), missing.end(), c) == missing.end()) missing.push_back(c);
    }
    return missing;
}

std::optional<int> FindFaceIndex(const std::string& path, std::string_view family) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return std::nullopt;
    std::optional<int> found;
    // The face count is known only once a face is open, so 1 lets the loop try face 0, which then
    // supplies the real number. A file that cannot be opened ends the loop with nothing found.
    long count = 1;
    for (long i = 0; i < count && !found; ++i) {
        FT_Face face = nullptr;
        if (FT_New_Face(library, path.c_str(), i, &face) != 0) break;
        count = face->num_faces;
        if (face->family_name && family == face->family_name) found = static_cast<int>(i);
        FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
    return found;
}

std::optional<std::string> FindFontFile(std::string_view fileName, std::span<const std::string> roots) {
    namespace fs = std::filesystem;
    for (const std::string& root : roots) {
        std::error_code ec;
        fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec);
        // A root that does not exist or cannot be read is passed over, and the next one is tried.
        if (ec) continue;
        for (const fs::recursive_directory_iterator end; it != end; it.increment(ec)) {
            if (ec) break;
            // The name is compared first, so file status is queried just for matches. A directory
            // with the wanted name does not count.
            if (it->path().filename() == fileName && it->is_regular_file(ec)) return it->path().string();
        }
    }
    return std::nullopt;
}

std::optional<std::string> FindFontFile(std::string_view fileName) {
    static const std::string kRoots[] = {"/usr/share/fonts", "/usr/local/share/fonts"};
    return FindFontFile(fileName, kRoots);
}

} // namespace pf
