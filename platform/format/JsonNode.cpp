/*
 * Implements a JSON tree whose nodes hold either text or a separately allocated container of
 * children. Typed values are formatted to text when made and parsed again on each typed read.
 * Objects keep keys and children in two parallel vectors, searched in order while small and
 * through a map once larger. Set keeps the vectors and the map in step, and both forms of Find
 * rely on that.
 */
#include "platform/format/JsonNode.h"

#include "platform/format/JsonNumbers.h"

#include <cassert>

namespace pf {

// Objects past this size get a key index, so a hostile record with many keys
// cannot make assignment quadratic.
constexpr std::size_t kIndexThreshold = 16;

// keys[i] names items[i]. The index stays empty up to kIndexThreshold keys and then maps each key
// to its position; entries are not removed singly, so those positions stay valid.
struct JsonNode::Container {
    std::vector<std::string> keys; // objects only, parallel to items
    std::vector<JsonNode> items;
    std::map<std::string, std::size_t, std::less<>> index;
};

JsonNode::JsonNode(Kind kind) : m_Kind(kind) {
    if (kind != Kind::Value) m_Container = std::make_unique<Container>();
}

JsonNode::JsonNode(const JsonNode& other) : m_Kind(other.m_Kind), m_Text(other.m_Text) {
    // Copies the whole subtree, since copying the items runs this constructor for each child.
    if (other.m_Container) m_Container = std::make_unique<Container>(*other.m_Container);
}

JsonNode& JsonNode::operator=(const JsonNode& other) {
    if (this != &other) {
        // The copy is finished before the old content is released, so a node can be assigned from
        // one of its own children.
        JsonNode copy(other);
        *this = std::move(copy);
    }
    return *this;
}

// Defined here, where Container is complete, because the unique_ptr member needs the full type to
// delete it.
JsonNode::JsonNode() = default;
JsonNode::JsonNode(JsonNode&& other) noexcept = default;
JsonNode& JsonNode::operator=(JsonNode&& other) noexcept = default;
JsonNode::~JsonNode() = default;

JsonNode JsonNode::MakeObject() {
    return JsonNode(Kind::Object);
}
JsonNode JsonNode::MakeArray() {
    return JsonNode(Kind::Array);
}

JsonNode JsonNode::MakeText(std::string text) {
    JsonNode node;
    node.m_Text = std::move(text);
    return node;
}

JsonNode JsonNode::MakeInt(std::int64_t value) {
    return MakeText(FormatInt(value));
}
JsonNode JsonNode::MakeSingle(float value) {
    return MakeText(FormatSingle(value));
}
JsonNode JsonNode::MakeDouble(double value) {
    return MakeText(FormatDouble(value));
}
JsonNode JsonNode::MakeFlag(bool value) {
    return MakeText(FormatFlag(value));
}

// Parses the text on each call. Text that is not an int32 gives 0, so "1.5" and "3000000000" both
// read as 0 here, while AsDouble returns their values.
std::int32_t JsonNode::AsInt() const {
    return ReadIntText(m_Text);
}
float JsonNode::AsSingle() const {
    return ReadSingleText(m_Text);
}
double JsonNode::AsDouble() const {
    return ReadDoubleText(m_Text);
}
bool JsonNode::AsFlag() const {
    return ReadFlagText(m_Text);
}

// The container is null for a value and also for a container whose content was moved out; both
// count as 0.
std::size_t JsonNode::Count() const {
    return m_Container ? m_Container->items.size() : 0;
}

const JsonNode& JsonNode::At(std::size_t index) const {
    assert(m_Container && index < m_Container->items.size() && "JsonNode::At out of range");
    return m_Container->items[index];
}

JsonNode& JsonNode::At(std::size_t index) {
    assert(m_Container && index < m_Container->items.size() && "JsonNode::At out of range");
    return m_Container->items[index];
}

const std::string& JsonNode::KeyAt(std::size_t index) const {
    assert(IsObject() && index < m_Container->keys.size() && "JsonNode::KeyAt on a non-object");
    return m_Container->keys[index];
}

// Needs an object with its container present; the callers check the kind first. Returns -1 for an
// unknown key.
std::ptrdiff_t JsonNode::IndexOf(std::string_view key) const {
    const Container& c = *m_Container;
    if (c.keys.size() > kIndexThreshold) {
        auto it = c.index.find(key);
        return it == c.index.end() ? -1 : static_cast<std::ptrdiff_t>(it->second);
    }
    for (std::size_t i = 0; i < c.keys.size(); ++i)
        if (c.keys[i] == key) return static_cast<std::ptrdiff_t>(i);
    return -1;
}

// The returned reference lasts until the next new key, when the items vector may reallocate.
// Replacing an existing key leaves the keys and the index untouched.
JsonNode& JsonNode::Set(std::string_view key, JsonNode node) {
    assert(IsObject() && "JsonNode::Set on a non-object");
    Container& c = *m_Container;
    std::ptrdiff_t at = IndexOf(key);
    if (at >= 0) {
        c.items[static_cast<std::size_t>(at)] = std::move(node);
        return c.items[static_cast<std::size_t>(at)];
    }
    c.keys.emplace_back(key);
    c.items.push_back(std::move(node));
    if (c.keys.size() > kIndexThreshold) {
        // The 17th key finds the index empty and enters all 17 keys; from the 18th on, one entry
        // is added per new key.
        if (c.index.empty())
            for (std::size_t i = 0; i < c.keys.size(); ++i)
                c.index.emplace(c.keys[i], i);
        else
            c.index.emplace(c.keys.back(), c.keys.size() - 1);
    }
    return c.items.back();
}

const JsonNode* JsonNode::Find(std::string_view key) const {
    if (!IsObject()) return nullptr;
    std::ptrdiff_t at = IndexOf(key);
    return at < 0 ? nullptr : &m_Container->items[static_cast<std::size_t>(at)];
}

JsonNode* JsonNode::Find(std::string_view key) {
    return const_cast<JsonNode*>(static_cast<const JsonNode&>(*this).Find(key));
}

// As with Set, a later append may move the items and invalidate the returned reference.
JsonNode& JsonNode::Append(JsonNode node) {
    assert(IsArray() && "JsonNode::Append on a non-array");
    m_Container->items.push_back(std::move(node));
    return m_Container->items.back();
}

std::int32_t ReadInt(const JsonNode* node) {
    return node ? node->AsInt() : 0;
}
bool ReadFlag(const JsonNode* node) {
    return node && node->AsFlag();
}
std::string ReadText(const JsonNode* node) {
    return node ? node->GetText() : std::string();
}

} // namespace pf
