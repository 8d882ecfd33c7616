// A key-value store for tests: keeps every value, records every write and
// flush in order, and can be compared as a whole.
#pragma once

#include "platform/storage/KeyValueStore.h"

#include <map>
#include <string>
#include <variant>
#include <vector>

// Each Set call is logged by key, without its value, so a test checks order through the log and
// content through the getters.
class TestStore final : public pf::KeyValueStore {
public:
    using Value = std::variant<int, std::string>;
    // One map holds both kinds of value, so setting a key with the other type replaces it.
    // std::less<> lets find take a string_view without building a string.
    std::map<std::string, Value, std::less<>> values;
    std::vector<std::string> log; // "set KEY", "flush", "delete KEY", "clear"

    std::string GetString(std::string_view key, std::string_view fallback = "") const override {
        auto it = values.find(key);
        // A key holding an int counts as missing here, and GetInt treats text the same way.
        if (it == values.end() || !std::holds_alternative<std::string>(it->second))
            return std::string(fallback);
        return std::get<std::string>(it->second);
    }
    int GetInt(std::string_view key, int fallback = 0) const override {
        auto it = values.find(key);
        if (it == values.end() || !std::holds_alternative<int>(it->second)) return fallback;
        return std::get<int>(it->second);
    }
    void SetString(std::string_view key, std::string_view value) override {
        values[std::string(key)] = std::string(value);
        log.push_back("set " + std::string(key));
    }
    void SetInt(std::string_view key, int value) override {
        values[std::string(key)] = value;
        log.push_back("set " + std::string(key));
    }
    bool HasKey(std::string_view key) const override { return values.find(key) != values.end(); }
    void DeleteKey(std::string_view key) override {
        if (auto it = values.find(key); it != values.end()) values.erase(it);
        // Logged even if the key was not there.
        log.push_back("delete " + std::string(key));
    }
    void DeleteAll() override {
        values.clear();
        log.push_back("clear");
    }
    // Values can be read right after Set; a flush only leaves its mark in the log.
    void Flush() override { log.push_back("flush"); }

    std::string Text(std::string_view key) const { return GetString(key, "<none>"); }
};
