// Garbage in the text table or in a translated format must never crash: load
// the bytes as a table, then look up and format every cell.
#include "platform/localization/LocalizationTable.h"
#include "platform/log/EngineLog.h"
#include "platform/text/CompositeFormat.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        pf::EngineLog::SetSink([](pf::LogLevel, std::string_view) {});
        return true;
    }();
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const pf::LocalizationTable table = pf::LocalizationTable::FromCsv(text, "fuzz");
    for (const std::string& key : table.Keys())
        for (std::size_t lang = 0; lang < table.Languages().size(); ++lang)
            if (const std::string* cell = table.Find(key, lang)) {
                (void)pf::FormatComposite(*cell, {1, "x", 2.5});
                (void)pf::InspectPlaceholders(*cell);
            }
    (void)pf::FormatComposite(text, {"a"});
    return 0;
}
