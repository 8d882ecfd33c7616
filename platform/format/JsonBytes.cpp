/*
 * Turns a JSON tree into tagged bytes and back. Writing walks the tree recursively and appends to
 * one vector, choosing the tag of a value by parsing its text and formatting the result again.
 * Reading moves a cursor over the input through size-checked helpers, from which a recursive node
 * reader rebuilds the tree; a failure records a message and unwinds the recursion through false
 * returns. Both sides share the tag numbers and the string layout, so a change to one needs the
 * matching change in the other.
 */
#include "platform/format/JsonBytes.h"

#include "platform/format/JsonNumbers.h"

#include <bit>
#include <cstring>
#include <string>

namespace pf {
namespace {

// These numbers are part of the stored bytes: after a renumbering, bytes written earlier would
// fail or read as another kind. A new tag needs an unused number and its own case in ReadNode.
enum Tag : std::uint8_t {
    kArray = 1,
    kObject = 2,
    kText = 3,
    kInt = 4,
    kDouble = 5,
    kFlag = 6,
    kSingle = 7,
};

// AppendRaw and ReadRaw copy the in-memory bytes of a number without swapping, so a big-endian
// build has to stop here instead of writing another byte order.
static_assert(std::endian::native == std::endian::little, "the byte form is written little-endian");

template <typename T> void AppendRaw(T value, std::vector<std::uint8_t>& out) {
    std::uint8_t raw[sizeof(T)];
    std::memcpy(raw, &value, sizeof(T));
    out.insert(out.end(), raw, raw + sizeof(T));
}

// Writes the byte count seven bits at a time, lowest first, with the top bit set on each length
// byte but the last. A text of 300 bytes gets the prefix AC 02: 300 | 0x80 cut to a byte is AC,
// and 300 >> 7 is 2.
void AppendString(std::string_view text, std::vector<std::uint8_t>& out) {
    std::uint32_t length = static_cast<std::uint32_t>(text.size());
    while (length >= 0x80) {
        out.push_back(static_cast<std::uint8_t>(length | 0x80));
        length >>= 7;
    }
    out.push_back(static_cast<std::uint8_t>(length));
    out.insert(out.end(), text.begin(), text.end());
}

// Parsing alone is not enough, because the reader must give back the same text: "007" parses as 7
// but formats as "7", so it falls through to kText. "0.1" becomes kSingle. "3000000000" is too
// large for int32 and formats as "3E+09" from a float, so it becomes kDouble.
void AppendValue(const std::string& text, std::vector<std::uint8_t>& out) {
    if (auto v = TryParseInt(text); v && FormatInt(*v) == text) {
        out.push_back(kInt);
        AppendRaw<std::int32_t>(*v, out);
    } else if (auto f = TryParseSingle(text); f && FormatSingle(*f) == text) {
        out.push_back(kSingle);
        AppendRaw<float>(*f, out);
    } else if (auto d = TryParseDouble(text); d && FormatDouble(*d) == text) {
        out.push_back(kDouble);
        AppendRaw<double>(*d, out);
    } else if (text == "true" || text == "false") {
        out.push_back(kFlag);
        out.push_back(text == "true" ? 1 : 0);
    } else {
        out.push_back(kText);
        AppendString(text, out);
    }
}

// Holds the state of one read. m_Pos advances after a size check has passed, so it stays within
// m_In and the subtraction size - m_Pos cannot wrap. The limits are held by reference and must
// outlive the reader.
class ByteReader {
public:
    ByteReader(std::span<const std::uint8_t> in, const JsonReadLimits& limits) : m_In(in), m_Limits(limits) {}

    JsonReadResult Run() {
        JsonReadResult result;
        JsonNode node;
        // A failed ReadNode can leave a half-built tree in node; it is dropped here, so a result
        // carries either a node or an error.
        if (ReadNode(node, 0))
            result.node = std::move(node);
        else
            result.error = std::move(m_Error);
        return result;
    }

private:
    bool Fail(std::string text) {
        if (m_Error.empty()) m_Error = std::move(text);
        return false;
    }
    bool Truncated() { return Fail("Error deserializing JSON. Unexpected end of data"); }

    template <typename T> bool ReadRaw(T& value) {
        if (m_In.size() - m_Pos < sizeof(T)) return Truncated();
        // A number can start at any offset, so it is copied out rather than read through a cast
        // pointer, which would need alignment.
        std::memcpy(&value, m_In.data() + m_Pos, sizeof(T));
        m_Pos += sizeof(T);
        return true;
    }

    bool ReadString(std::string& text) {
        std::uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            // Length bytes at shifts 0, 7, 14, 21 and 28 cover 32 bits. A sixth is refused, which
            // also keeps the shift below the width of the integer.
            if (shift > 28) return Fail("Error deserializing JSON. Bad string length");
            std::uint8_t b = 0;
            if (!ReadRaw(b)) return false;
            length |= static_cast<std::uint32_t>(b & 0x7F) << shift;
            if ((b & 0x80) == 0) break;
        }
        if (length > 0x7FFFFFFFu) return Fail("Error deserializing JSON. Bad string length");
        if (m_In.size() - m_Pos < length) return Truncated();
        text.assign(reinterpret_cast<const char*>(m_In.data() + m_Pos), length);
        m_Pos += length;
        return true;
    }

    // A count must be possible in the bytes that remain (every node takes at
    // least one byte), so a forged count cannot make the reader allocate.
    bool ReadCount(std::int32_t& count, std::size_t minBytesEach) {
        if (!ReadRaw(count)) return false;
        if (count < 0) return Fail("Error deserializing JSON. Negative count: " + std::to_string(count));
        // Dividing avoids the overflow a multiplication could have. With 15 bytes left and 2 per
        // entry, a count of 7 passes and 8 is refused.
        if (static_cast<std::size_t>(count) > (m_In.size() - m_Pos) / minBytesEach) return Truncated();
        return true;
    }

    // depth is the number of containers around this node. With maxDepth 64 the 64th nested
    // container is read and the 65th refused, while a plain value inside the 64th still passes.
    bool ReadNode(JsonNode& node, std::size_t depth) {
        if (++m_Nodes > m_Limits.maxNodes) return Fail("Error deserializing JSON. Too many nodes");
        std::uint8_t tag = 0;
        if (!ReadRaw(tag)) return false;
        switch (tag) {
        case kArray: {
            if (depth >= m_Limits.maxDepth) return Fail("Error deserializing JSON. Nesting too deep");
            std::int32_t count = 0;
            if (!ReadCount(count, 1)) return false;
            node = JsonNode::MakeArray();
            for (std::int32_t i = 0; i < count; ++i) {
                JsonNode item;
                if (!ReadNode(item, depth + 1)) return false;
                node.Append(std::move(item));
            }
            return true;
        }
        case kObject: {
            if (depth >= m_Limits.maxDepth) return Fail("Error deserializing JSON. Nesting too deep");
            std::int32_t count = 0;
            // An entry takes at least the length byte of its key and the tag byte of its node.
            if (!ReadCount(count, 2)) return false;
            node = JsonNode::MakeObject();
            for (std::int32_t i = 0; i < count; ++i) {
                std::string key;
                JsonNode item;
                if (!ReadString(key) || !ReadNode(item, depth + 1)) return false;
                // A repeated key replaces the earlier node, so the object can end up with fewer
                // entries than the stored count; both nodes still count towards maxNodes.
                node.Set(key, std::move(item));
            }
            return true;
        }
        case kText: {
            std::string text;
            if (!ReadString(text)) return false;
            node = JsonNode::MakeText(std::move(text));
            return true;
        }
        case kInt: {
            std::int32_t v = 0;
            if (!ReadRaw(v)) return false;
            // The number becomes text through the same FormatInt that AppendValue compared
            // against, so the text that was written comes back unchanged. The float and double
            // cases work the same way.
            node = JsonNode::MakeInt(v);
            return true;
        }
        case kDouble: {
            double v = 0;
            if (!ReadRaw(v)) return false;
            node = JsonNode::MakeDouble(v);
            return true;
        }
        case kFlag: {
            std::uint8_t v = 0;
            if (!ReadRaw(v)) return false;
            node = JsonNode::MakeFlag(v != 0);
            return true;
        }
        case kSingle: {
            float v = 0;
            if (!ReadRaw(v)) return false;
            node = JsonNode::MakeSingle(v);
            return true;
        }
        default:
            return Fail("Error deserializing JSON. Unknown tag: " + std::to_string(tag));
        }
    }

    std::span<const std::uint8_t> m_In;
    const JsonReadLimits& m_Limits;
    std::size_t m_Pos = 0;
    std::size_t m_Nodes = 0;
    std::string m_Error;
};

} // namespace

// Adds to out and keeps what it already holds, which is what lets the recursion share one vector.
// An object with "a" set to "1" becomes 02, 01 00 00 00, 01 61, 04, 01 00 00 00: tag, count, key,
// then the int node.
void AppendJsonBytes(const JsonNode& node, std::vector<std::uint8_t>& out) {
    switch (node.GetKind()) {
    case JsonNode::Kind::Array:
        out.push_back(kArray);
        AppendRaw<std::int32_t>(static_cast<std::int32_t>(node.Count()), out);
        for (std::size_t i = 0; i < node.Count(); ++i)
            AppendJsonBytes(node.At(i), out);
        break;
    case JsonNode::Kind::Object:
        out.push_back(kObject);
        AppendRaw<std::int32_t>(static_cast<std::int32_t>(node.Count()), out);
        for (std::size_t i = 0; i < node.Count(); ++i) {
            AppendString(node.KeyAt(i), out);
            AppendJsonBytes(node.At(i), out);
        }
        break;
    case JsonNode::Kind::Value:
        AppendValue(node.GetText(), out);
        break;
    }
}

std::vector<std::uint8_t> WriteJsonBytes(const JsonNode& node) {
    std::vector<std::uint8_t> out;
    AppendJsonBytes(node, out);
    return out;
}

JsonReadResult ReadJsonBytes(std::span<const std::uint8_t> bytes, const JsonReadLimits& limits) {
    return ByteReader(bytes, limits).Run();
}

} // namespace pf
