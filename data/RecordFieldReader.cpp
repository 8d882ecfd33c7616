/*
 * Reads typed fields from one JSON object and remembers the first problem. Value and Array do the
 * lookup and the shape check, and the typed readers convert what Value returns. Callers can thus
 * read a whole record in a row and test Ok() once before using the results. The reader holds only
 * a reference to the node, which must outlive it.
 */
#include "data/RecordFieldReader.h"

#include "platform/format/JsonNumbers.h"

RecordFieldReader::RecordFieldReader(const pf::JsonNode& node, std::string_view record)
    : m_Node(node), m_Record(record) {
    if (!node.IsObject()) Fail("not an object");
}

void RecordFieldReader::Fail(std::string text) {
    // Later failures are dropped, so Error() names the first cause.
    if (m_Error.empty()) m_Error = m_Record + ": " + std::move(text);
}

const pf::JsonNode* RecordFieldReader::Value(std::string_view key) {
    if (!Ok()) return nullptr;
    const pf::JsonNode* node = m_Node.Find(key);
    if (node && !node->IsValue()) {
        Fail(std::string(key) + " is not a value");
        return nullptr;
    }
    return node;
}

int RecordFieldReader::Int(std::string_view key) {
    const pf::JsonNode* node = Value(key);
    if (!node) return 0;
    return IntItem(*node, key);
}

int RecordFieldReader::IntItem(const pf::JsonNode& item, std::string_view key) {
    // Checked here as well as in Value, because callers also pass array elements directly.
    if (!Ok()) return 0;
    if (!item.IsValue()) {
        Fail(std::string(key) + " holds a container");
        return 0;
    }
    auto v = pf::TryParseInt(item.GetText());
    if (!v) {
        Fail(std::string(key) + ": not an integer \"" + item.GetText() + "\"");
        return 0;
    }
    return *v;
}

std::int64_t RecordFieldReader::Int64Lenient(std::string_view key, std::int64_t fallback) {
    const pf::JsonNode* node = Value(key);
    if (!node) return fallback;
    // Only the text is treated leniently: a container under this key still fails the record in
    // Value.
    return pf::TryParseInt64(node->GetText()).value_or(fallback);
}

double RecordFieldReader::DoubleLenient(std::string_view key) {
    const pf::JsonNode* node = Value(key);
    return node ? node->AsDouble() : 0.0;
}

bool RecordFieldReader::Flag(std::string_view key) {
    return pf::ReadFlag(Value(key));
}

std::string RecordFieldReader::Text(std::string_view key) {
    return pf::ReadText(Value(key));
}

const pf::JsonNode* RecordFieldReader::Array(std::string_view key) {
    if (!Ok()) return nullptr;
    // Looks the key up directly, since Value would reject an array as not being a value.
    const pf::JsonNode* node = m_Node.Find(key);
    if (node && !node->IsArray()) {
        Fail(std::string(key) + " is not an array");
        return nullptr;
    }
    return node;
}
