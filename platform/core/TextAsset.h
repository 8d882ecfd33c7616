// A text resource linked to a component in the scene, such as a CSV table:
// its name and its whole text. Scene builders read it from a file.
#pragma once

#include <optional>
#include <string>

namespace pf {

struct TextAsset {
    std::string name;
    std::string text;
};

// Reads the whole file; the asset takes the file's name without folder and
// extension. A missing or unreadable file logs an error and gives nothing.
std::optional<TextAsset> LoadTextAsset(const std::string& path);

} // namespace pf
