/*
 * Writes a JSON tree as text and parses such text back in one pass over the characters. The parser
 * collects characters into a token, which a colon turns into the pending name and a comma or
 * closing bracket stores in the innermost open container. A stack of pointers into the growing
 * tree tracks the open containers. Quoted and bare text end up in the same token, so the tree does
 * not record which was used. Once an error is set the loop stops and the partial tree is not
 * returned.
 */
#include "platform/format/JsonText.h"

#include "platform/format/JsonNumbers.h"

#include <deque>
#include <vector>

namespace pf {

// Line breaks have to be escaped because the parser skips raw ones, even inside quotes. Bytes
// outside the cases below, UTF-8 sequences among them, are copied unchanged.
void AppendEscapedJson(std::string_view text, std::string& out) {
    for (char c : text) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '"':
            out += "\\\"";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        default:
            out += c;
            break;
        }
    }
}

// An object with "a" set to "1" and "b" to an array of "2" gives {"a":"1", "b":[ "2" ]}. An empty
// array comes out as brackets around two spaces.
void AppendJsonText(const JsonNode& node, std::string& out) {
    switch (node.GetKind()) {
    case JsonNode::Kind::Value:
        out += '"';
        AppendEscapedJson(node.GetText(), out);
        out += '"';
        break;
    case JsonNode::Kind::Object:
        out += '{';
        for (std::size_t i = 0; i < node.Count(); ++i) {
            if (i > 0) out += ", ";
            out += '"';
            AppendEscapedJson(node.KeyAt(i), out);
            out += "\":";
            AppendJsonText(node.At(i), out);
        }
        out += '}';
        break;
    case JsonNode::Kind::Array:
        out += "[ ";
        for (std::size_t i = 0; i < node.Count(); ++i) {
            if (i > 0) out += ", ";
            AppendJsonText(node.At(i), out);
        }
        out += " ]";
        break;
    }
}

std::string WriteJsonText(const JsonNode& node) {
    std::string out;
    AppendJsonText(node, out);
    return out;
}

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The four hex digits at text[at..at+3], or -1.
int ReadHex4(std::string_view text, std::size_t at) {
    if (at + 4 > text.size()) return -1;
    int value = 0;
    for (std::size_t k = 0; k < 4; ++k) {
        int d = HexDigit(text[at + k]);
        if (d < 0) return -1;
        value = value * 16 + d;
    }
    return value;
}

// Expects a code point up to 0x10FFFF that is not a surrogate, which Escape ensures. For 0xE9 the
// two-byte branch gives C3 (0xC0 | 3) and A9 (0x80 | 0x29).
void AppendUtf8(std::uint32_t cp, std::string& out) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Serves a single run. In {"a":"1", "b":[ "2" ]} the first colon makes a the name and the comma
// stores "1" under it; the opening bracket then sets an array under b and pushes it, and the
// closing one appends "2" and pops.
class TextParser {
public:
    TextParser(std::string_view text, const JsonReadLimits& limits) : m_In(text), m_Limits(limits) {}

    JsonReadResult Run() {
        JsonReadResult result;
        for (m_Pos = 0; m_Pos < m_In.size() && m_Error.empty(); ++m_Pos)
            Step(m_In[m_Pos]);
        // An open quote is the one thing checked at the end; containers still open are no error.
        if (m_Error.empty() && m_Quote) m_Error = kJsonErrorQuotes;
        if (!m_Error.empty()) {
            result.error = std::move(m_Error);
            return result;
        }
        result.node = std::move(m_Root);
        return result;
    }

private:
    void Step(char c) {
        // Comes before the quote check, so a raw line break inside a quoted text is dropped as
        // well.
        if (c == '\r' || c == '\n') return;
        if (m_Quote) {
            if (c == '"')
                m_Quote = false;
            else if (c == '\\')
                Escape();
            else
                m_Token += c;
            return;
        }
        switch (c) {
        case '{':
            Open(JsonNode::MakeObject());
            break;
        case '[':
            Open(JsonNode::MakeArray());
            break;
        case '}':
        case ']':
            Close();
            break;
        case ':':
            // Empties the token so that the value starts fresh; the name waits until a comma or
            // bracket clears it.
            m_Name = std::move(m_Token);
            m_Token.clear();
            break;
        case ',':
            AddToken();
            m_Name.clear();
            m_Token.clear();
            break;
        case '"':
            m_Quote = true;
            break;
        case ' ':
        case '\t':
            // Blanks outside quotes are dropped even in the middle of a bare token, so tr ue reads
            // as true.
            break;
        default:
            m_Token += c;
            break;
        }
    }

    // Called with m_Pos on the backslash. It leaves m_Pos on the last character used, because the
    // loop in Run then steps past it. An unknown escape yields the character itself, which also
    // covers the quote, the slash and the backslash.
    void Escape() {
        if (m_Pos + 1 >= m_In.size()) return; // ends inside the quote: reported after the loop
        char c = m_In[++m_Pos];
        switch (c) {
        case 't':
            m_Token += '\t';
            break;
        case 'r':
            m_Token += '\r';
            break;
        case 'n':
            m_Token += '\n';
            break;
        case 'b':
            m_Token += '\b';
            break;
        case 'f':
            m_Token += '\f';
            break;
        case 'u': {
            int unit = ReadHex4(m_In, m_Pos + 1);
            if (unit < 0) {
                // Without four hex digits the u is kept as a plain letter and the characters after
                // it are read normally.
                m_Token += 'u';
                break;
            }
            m_Pos += 4;
            std::uint32_t cp = static_cast<std::uint32_t>(unit);
            if (cp >= 0xD800 && cp <= 0xDBFF) {
                // m_Pos is on the last hex digit of the first half, so a second escape would have
                // its backslash at +1, its u at +2 and its digits from +3.
                int low = (m_Pos + 2 < m_In.size() && m_In[m_Pos + 1] == '\\' && m_In[m_Pos + 2] == 'u')
                              ? ReadHex4(m_In, m_Pos + 3)
                              : -1;
                if (low >= 0xDC00 && low <= 0xDFFF) {
                    // Each half carries ten bits: D83D and DE00 give 0x10000 + (0x3D << 10) +
                    // 0x200 = 0x1F600. The six characters of the second escape are then skipped.
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (static_cast<std::uint32_t>(low) - 0xDC00);
                    m_Pos += 6;
                } else {
                    // A high half without its partner becomes the replacement character. Whatever
                    // follows is not consumed, so an escape there is decoded by itself.
                    cp = 0xFFFD;
                }
            } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                cp = 0xFFFD;
            }
            AppendUtf8(cp, m_Token);
            break;
        }
        default:
            m_Token += c;
            break;
        }
    }

    bool CountNode() {
        if (++m_Nodes > m_Limits.maxNodes) {
            m_Error = kJsonErrorNodes;
            return false;
        }
        return true;
    }

    // Attaches the new container to its parent at once and pushes a pointer to it, so its children
    // are written in place. The pointers on the stack hold because only the innermost open
    // container gains items, and its earlier children are closed by then. Containers that go to
    // m_Orphans count towards both limits too.
    void Open(JsonNode fresh) {
        if (m_Stack.size() >= m_Limits.maxDepth) {
            m_Error = kJsonErrorDepth;
            return;
        }
        if (!CountNode()) return;
        JsonNode* created = nullptr;
        if (m_Stack.empty()) {
            // The first top-level container becomes the root; a later one is parsed as an orphan.
            if (!m_Root) {
                m_Root = std::move(fresh);
                created = &*m_Root;
            }
        } else {
            JsonNode* ctx = m_Stack.back();
            std::string_view name = TrimBlanks(m_Name);
            if (ctx->IsArray())
                created = &ctx->Append(std::move(fresh));
            else if (!name.empty())
                created = &ctx->Set(name, std::move(fresh));
        }
        // A container with nowhere to go is parsed and thrown away.
        if (!created) created = &m_Orphans.emplace_back(std::move(fresh));
        m_Stack.push_back(created);
        m_Name.clear();
        m_Token.clear();
    }

    // Either kind of closing bracket closes the innermost container, whichever kind opened it.
    void Close() {
        if (m_Stack.empty()) {
            m_Error = kJsonErrorClosing;
            return;
        }
        // Must run before the pop, since a last value without a comma after it belongs to the
        // container being closed.
        AddToken();
        m_Stack.pop_back();
        m_Name.clear();
        m_Token.clear();
    }

    // Stores the pending token and leaves the clearing to the caller. An empty token is skipped,
    // so the comma after a nested container adds nothing. In an object, text without a name, or
    // with a name of blanks, is dropped.
    void AddToken() {
        if (m_Token.empty() || m_Stack.empty()) return;
        JsonNode* ctx = m_Stack.back();
        std::string_view name = TrimBlanks(m_Name);
        if (ctx->IsArray()) {
            if (CountNode()) ctx->Append(JsonNode::MakeText(m_Token));
        } else if (!name.empty()) {
            if (CountNode()) ctx->Set(name, JsonNode::MakeText(m_Token));
        }
    }

    std::string_view m_In;
    const JsonReadLimits& m_Limits;
    std::size_t m_Pos = 0;
    bool m_Quote = false;
    std::string m_Token;
    std::string m_Name;
    std::vector<JsonNode*> m_Stack;
    std::optional<JsonNode> m_Root;
    // A deque, because adding at its end leaves earlier elements in place, and m_Stack may point
    // to them.
    std::deque<JsonNode> m_Orphans;
    std::size_t m_Nodes = 0;
    std::string m_Error;
};

} // namespace

JsonReadResult ParseJsonText(std::string_view text, const JsonReadLimits& limits) {
    return TextParser(text, limits).Run();
}

} // namespace pf
