// A key-value store that lives only in memory: for tests, and the last resort
// when no database can be opened. The SQLite store also keeps one as its read
// cache.
#pragma once

#include "platform/storage/KeyValueStore.h"

#include <functional>
#include <map>
#include <string>
#include <variant>

namespace pf {

class MemoryKeyValueStore final : public KeyValueStore {
public:
    std::string GetString(std::string_view key, std::string_view fallback = "") const override;
    int GetInt(std::string_view key, int fallback = 0) const override;
    void SetString(std::string_view key, std::string_view value) override;
    void SetInt(std::string_view key, int value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    void Flush() override {}

    std::size_t Size() const { return m_values.size(); }

private:
    using Value = std::variant<int, std::string>;
    std::map<std::string, Value, std::less<>> m_values;
};

} // namespace pf
