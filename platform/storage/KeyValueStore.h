// Persistent player state under fixed keys. Every write is committed at once;
// there is no save step at quit.
#pragma once

#include <string>
#include <string_view>

namespace pf {

// A key holds either a string or an int; reading it as the other type, or a
// missing key, yields the fallback.
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;
    virtual std::string GetString(std::string_view key, std::string_view fallback = "") const = 0;
    virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    virtual void Flush() = 0; // every write is already committed; Flush is a checkpoint
};

} // namespace pf
