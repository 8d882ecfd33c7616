/*
 * Loads a file in binary mode, so line endings reach the text unchanged.
 */
#include "platform/core/TextAsset.h"

#include "platform/log/EngineLog.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace pf {

std::optional<TextAsset> LoadTextAsset(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        EngineLog::Error("Text asset not readable: " + path);
        return std::nullopt;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    // An empty file does not set the bad bit on the input, so it gives an asset with empty text.
    if (in.bad()) {
        EngineLog::Error("Text asset read failed: " + path);
        return std::nullopt;
    }
    return TextAsset{std::filesystem::path(path).stem().string(), buffer.str()};
}

} // namespace pf
