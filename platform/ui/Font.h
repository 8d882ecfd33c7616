// A font of the interface: an ordered chain of font faces. A character is drawn
// with the first face that has it, so one font covers every interface language
// (Latin, Cyrillic and Vietnamese, Thai, Korean, Japanese, Chinese). The same
// faces measure (through TextShaper) and draw (in the front end), so measured
// sizes match the pixels.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct FT_FaceRec_;
struct hb_font_t;

namespace pf {

struct FontFaceFile {
    std::string path;
    int faceIndex = 0;
};

struct FontFaceInfo {
    std::string path;
    int faceIndex = 0;
    std::string family; // e.g. "Noto Sans CJK KR"
};

class Font {
public:
    Font();
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Appends a face; false and a log line when the file cannot be opened.
    bool AddFace(const FontFaceFile& file);
    // Appends the face of a collection whose family name is `family`.
    bool AddFaceByFamily(const std::string& path, const std::string& family);
    // Replaces face `index` (keeps its place in the chain); used to switch the
    // regional forms of the CJK face with the interface language.
    bool ReplaceFace(std::size_t index, const FontFaceFile& file);

    std::size_t FaceCount() const;
    const FontFaceInfo& FaceInfo(std::size_t index) const;
    // Bumped whenever the chain changes, so cached layouts can tell.
    std::uint64_t Generation() const { return m_Generation; }

    // First face that has the character, or -1.
    int FaceFor(char32_t c) const;
    bool HasGlyph(std::size_t face, char32_t c) const;

    // For the shaper and the front end: the faces set to a pixel size.
    FT_FaceRec_* NativeFace(std::size_t index) const;
    hb_font_t* ShapingFont(std::size_t index, float pixelSize) const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
    std::uint64_t m_Generation = 0;
};

// The fonts of the process, loaded once from the installed font files.
class FontLibrary {
public:
    // The interface font: Noto Sans (or DejaVu Sans), DejaVu Sans, a Thai face
    // and a Noto Sans CJK face. Empty (and logged) when no file is found.
    static Font& Default();
    // Which regional forms the CJK face uses: "KR", "JP", "SC", "TC" or "HK".
    static bool SetCjkRegion(const std::string& region);
    static const std::string& CjkRegion();
};

} // namespace pf
