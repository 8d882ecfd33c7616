/*
 * Keeps each value in a map as a variant of int or string, so the type last written decides which
 * getter finds it. The setters replace value and type together, and the getters return copies or
 * the fallback.
 */
#include "platform/storage/MemoryKeyValueStore.h"

namespace pf {

std::string MemoryKeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
    // The map's transparent comparator lets a string_view be looked up without building a string.
    auto it = m_values.find(key);
    if (it == m_values.end()) return std::string(fallback);
    // get_if yields null when the key holds an int, which leads to the fallback.
    if (const auto* text = std::get_if<std::string>(&it->second)) return *text;
    return std::string(fallback);
}

int MemoryKeyValueStore::GetInt(std::string_view key, int fallback) const {
    auto it = m_values.find(key);
    if (it == m_values.end()) return fallback;
    if (const auto* number = std::get_if<int>(&it->second)) return *number;
    return fallback;
}

void MemoryKeyValueStore::SetString(std::string_view key, std::string_view value) {
    auto it = m_values.find(key);
    if (it == m_values.end()) {
        m_values.emplace(std::string(key), std::string(value));
    } else {
        // Assigning also switches the type: a key that held 5 now holds text.
        it->second = std::string(value);
    }
}

void MemoryKeyValueStore::SetInt(std::string_view key, int value) {
    auto it = m_values.find(key);
    if (it == m_values.end()) {
        m_values.emplace(std::string(key), value);
    } else {
        it->second = value;
    }
}

bool MemoryKeyValueStore::HasKey(std::string_view key) const {
    return m_values.find(key) != m_values.end();
}

void MemoryKeyValueStore::DeleteKey(std::string_view key) {
    auto it = m_values.find(key);
    if (it != m_values.end()) m_values.erase(it);
}

void MemoryKeyValueStore::DeleteAll() {
    m_values.clear();
}

} // namespace pf
