// Garbage bytes as a mission table: the load and the strict row check must
// report, never crash or read past the text.
#include "data/MissionTable.h"
#include "platform/log/EngineLog.h"
#include "play/MissionRowParse.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        pf::EngineLog::SetSink([](pf::LogLevel, std::string_view) {});
        return true;
    }();
    (void)quiet;
    MissionTable table;
    table.Load(std::string_view(reinterpret_cast<const char*>(data), size));
    MissionRowParsed parsed;
    for (const MissionTable::Row& row : table.GetRowList())
        ParseMissionRow(row, parsed);
    (void)table.Find_ID("0");
    (void)MissionTable::PageCount(table.NumRows());
    return 0;
}
