// The JSON tree of saved records: objects (ordered by first insertion), arrays and
// values. Every value holds text; typed writes and reads convert by the rules in
// JsonNumbers.h. A node owns its children.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pf {

class JsonNode {
public:
    enum class Kind : std::uint8_t { Object, Array, Value };

    JsonNode(); // a value with the empty text
    JsonNode(const JsonNode& other);
    JsonNode(JsonNode&& other) noexcept;
    JsonNode& operator=(const JsonNode& other);
    JsonNode& operator=(JsonNode&& other) noexcept;
    ~JsonNode();

    static JsonNode MakeObject();
    static JsonNode MakeArray();
    static JsonNode MakeText(std::string text);
    static JsonNode MakeInt(std::int64_t value);
    static JsonNode MakeSingle(float value);
    static JsonNode MakeDouble(double value);
    static JsonNode MakeFlag(bool value);

    Kind GetKind() const { return m_Kind; }
    bool IsObject() const { return m_Kind == Kind::Object; }
    bool IsArray() const { return m_Kind == Kind::Array; }
    bool IsValue() const { return m_Kind == Kind::Value; }

    // Value side; a container reads as the empty text.
    const std::string& GetText() const { return m_Text; }
    std::int32_t AsInt() const;
    float AsSingle() const;
    double AsDouble() const;
    bool AsFlag() const;

    // Container side: entries of an object or items of an array, in order.
    std::size_t Count() const;
    const JsonNode& At(std::size_t index) const;
    JsonNode& At(std::size_t index);
    const std::string& KeyAt(std::size_t index) const; // objects only

    // Object: assigns a key; an existing key keeps its place and takes the new node.
    JsonNode& Set(std::string_view key, JsonNode node);
    const JsonNode* Find(std::string_view key) const;
    JsonNode* Find(std::string_view key);

    // Array: appends an item.
    JsonNode& Append(JsonNode node);

private:
    struct Container;
    explicit JsonNode(Kind kind);
    std::ptrdiff_t IndexOf(std::string_view key) const;

    Kind m_Kind = Kind::Value;
    std::string m_Text;
    std::unique_ptr<Container> m_Container;
};

// Reads of a possibly missing node: 0, false, and no text for a missing one.
std::int32_t ReadInt(const JsonNode* node);
bool ReadFlag(const JsonNode* node);
// A missing node, or a container, reads as the empty text.
std::string ReadText(const JsonNode* node);

} // namespace pf
