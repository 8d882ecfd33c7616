// An engine whose localization store is either the shipped table or a small
// one, with the device locale given by the test.
#pragma once

#include "platform/core/Engine.h"
#include "platform/localization/Localization.h"
#include "platform/localization/TableLocalizationStore.h"
#include "platform/log/EngineLog.h"

#include <memory>
#include <string>
#include <vector>

inline pf::LocalizationTable ShippedTable() {
    return pf::LocalizationTable::FromFile(pf::SourceAssetsDirectory() + "/" + pf::kLocalizationTableAsset);
}

// Answers for LANG alone, so the locale of the machine running the tests can't leak in. The name
// is captured by value because the returned lookup outlives the argument.
inline pf::EnvironmentLookup DeviceLang(std::string lang) {
    return [lang](const char* name) -> std::optional<std::string> {
        if (std::string(name) == "LANG") return lang;
        return std::nullopt;
    };
}

struct LanguageWorld {
    explicit LanguageWorld(pf::LocalizationTable table = ShippedTable(), std::string deviceLang = "C") {
        // The plain pointer is taken before the move, which leaves owned empty. The engine then
        // owns the store, so the pointer is good only while the engine keeps it.
        auto owned = std::make_unique<pf::TableLocalizationStore>(std::move(table), DeviceLang(deviceLang));
        store = owned.get();
        engine.Module<pf::Localization>().SetStore(std::move(owned));
        // The lambda holds this, so a world must stay where it was built.
        store->LanguageChanged += pf::Delegate<void()>::Lambda([this] { ++changes; });
    }
    pf::Engine engine;
    pf::TableLocalizationStore* store = nullptr;
    int changes = 0;
};

// Collects log lines as "error: text" while it lives, then puts the previous sink back. Nested
// collectors must therefore end in reverse order.
class LogLines {
public:
    LogLines() {
        m_Old = pf::EngineLog::SetSink([this](pf::LogLevel level, std::string_view text) {
            lines.push_back(std::string(pf::ToString(level)) + ": " + std::string(text));
        });
    }
    ~LogLines() { pf::EngineLog::SetSink(m_Old); }
    std::vector<std::string> lines;

private:
    pf::EngineLog::Sink m_Old;
};
