// Typed reads of a record's JSON object with the saved-data rules (a missing key
// reads as 0, false or the empty text) plus shape checks: the record must be an
// object, a value must not be a container, an integer field must hold an
// integer, an enumeration a member name. The first failure is kept; reads after
// it return defaults.
#pragma once

#include "foundation/CoreFN.h"
#include "platform/format/JsonNode.h"

#include <cstdint>
#include <string>
#include <string_view>

class RecordFieldReader {
public:
    RecordFieldReader(const pf::JsonNode& node, std::string_view record);

    bool Ok() const { return m_Error.empty(); }
    const std::string& Error() const { return m_Error; }
    const pf::JsonNode& Node() const { return m_Node; }

    const pf::JsonNode* Value(std::string_view key); // null when missing or after a failure
    int Int(std::string_view key);
    std::int64_t Int64Lenient(std::string_view key, std::int64_t fallback); // unparsable: fallback
    double DoubleLenient(std::string_view key);
    bool Flag(std::string_view key);
    std::string Text(std::string_view key);
    // A missing array is null; anything else that is not an array fails.
    const pf::JsonNode* Array(std::string_view key);
    // An integer array element.
    int IntItem(const pf::JsonNode& item, std::string_view key);

    // A member by name; `allowMissing` lets a missing or empty text give `fallback`.
    template <class T> T Enum(std::string_view key, T fallback, bool allowMissing = false);
    template <class T> T EnumItem(const pf::JsonNode& item, std::string_view key, T fallback);

    void Fail(std::string text);

private:
    template <class T>
    T EnumFromText(const pf::JsonNode* node, std::string_view key, T fallback, bool allowMissing);

    const pf::JsonNode& m_Node;
    std::string m_Record;
    std::string m_Error;
};

template <class T>
T RecordFieldReader::EnumFromText(const pf::JsonNode* node, std::string_view key, T fallback,
                                  bool allowMissing) {
    if (!Ok()) return fallback;
    if (!node || node->GetText().empty()) {
        if (!allowMissing) Fail("no " + std::string(key));
        return fallback;
    }
    if (!node->IsValue()) {
        Fail(std::string(key) + " is not a value");
        return fallback;
    }
    auto value = CoreFN::StringTOEnum<T>(node->GetText());
    if (!value || !IsEnumMember(*value)) {
        Fail(std::string(key) + ": unknown name \"" + node->GetText() + "\"");
        return fallback;
    }
    return *value;
}

template <class T> T RecordFieldReader::Enum(std::string_view key, T fallback, bool allowMissing) {
    if (!Ok()) return fallback;
    return EnumFromText<T>(m_Node.Find(key), key, fallback, allowMissing);
}

template <class T> T RecordFieldReader::EnumItem(const pf::JsonNode& item, std::string_view key, T fallback) {
    return EnumFromText<T>(&item, key, fallback, false);
}
