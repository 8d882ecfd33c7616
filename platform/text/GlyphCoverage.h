// Which characters a chain of font faces can draw: the check behind "no
// missing glyph" for the interface languages. Faces are tried in order, as the
// text toolkit falls back from one font to the next.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pf {

class GlyphCoverage {
public:
    GlyphCoverage();
    ~GlyphCoverage();
    GlyphCoverage(const GlyphCoverage&) = delete;
    GlyphCoverage& operator=(const GlyphCoverage&) = delete;

    // Adds a face of a font file (a collection holds several); false and a log line on failure.
    bool AddFont(const std::string& path, int faceIndex = 0);
    std::size_t FaceCount() const;
    // Family and style of an added face, e.g. "Noto Sans CJK KR Regular".
    std::string FaceName(std::size_t face) const;

    bool HasGlyph(char32_t c) const;
    // Characters of a UTF-8 text that no face can draw, each once, in text
    // order. Control characters (line breaks) are not drawn and are skipped.
    std::vector<char32_t> MissingGlyphs(std::string_view utf8) const;

private:
    struct Library;
    std::unique_ptr<Library> m_Lib;
};

// Index of the face with that family name in a font file or collection
// ("Noto Sans CJK KR" in NotoSansCJK-Regular.ttc); nothing when absent.
std::optional<int> FindFaceIndex(const std::string& path, std::string_view family);

// The first file of that name under the roots (searched recursively); no font
// configuration service is needed.
std::optional<std::string> FindFontFile(std::string_view fileName, std::span<const std::string> roots);
std::optional<std::string> FindFontFile(std::string_view fileName);

} // namespace pf
