/*
 * Walks a format string once and treats literal text, doubled braces and placeholders differently.
 * Scan does the walking for both public uses: FormatComposite gives it an output string and a
 * callback that inserts arguments, while InspectPlaceholders passes no output and only gathers
 * indexes. ParsePlaceholder decides what counts as valid, so formatting and checking agree on it.
 * Arguments arrive already converted to text by FormatArg.
 */
#include "platform/text/CompositeFormat.h"

#include "platform/text/Utf8.h"

#include <charconv>
#include <set>

namespace pf {
namespace {

// Six digits give at most 999999, which fits an int, so converting the index cannot overflow.
constexpr int kMaxIndexDigits = 6;
constexpr int kMaxWidth = 256; // a larger width in a data file is taken as damage, not layout

struct Placeholder {
    int index = 0;
    int width = 0;          // negative: pad on the right
    std::size_t length = 0; // characters consumed, from the '{' to the '}' inclusive
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

void SkipSpaces(std::string_view s, std::size_t& i) {
    while (i < s.size() && s[i] == ' ')
        ++i;
}

// Parses a placeholder starting at s[start] == '{'. False when malformed.
bool ParsePlaceholder(std::string_view s, std::size_t start, Placeholder& out) {
    std::size_t i = start + 1;
    SkipSpaces(s, i);
    const std::size_t digitsBegin = i;
    while (i < s.size() && IsDigit(s[i]))
        ++i;
    const std::size_t digits = i - digitsBegin;
    if (digits == 0 || digits > kMaxIndexDigits) return false;
    std::from_chars(s.data() + digitsBegin, s.data() + i, out.index);
    SkipSpaces(s, i);
    out.width = 0;
    if (i < s.size() && s[i] == ',') {
        ++i;
        SkipSpaces(s, i);
        bool left = false;
        if (i < s.size() && s[i] == '-') {
            left = true;
            ++i;
        }
        const std::size_t wBegin = i;
        while (i < s.size() && IsDigit(s[i]))
            ++i;
        // Three digits keep the number below 1000 before the range check: "{0,300}" passes here
        // but fails on kMaxWidth.
        if (i == wBegin || i - wBegin > 3) return false;
        int width = 0;
        std::from_chars(s.data() + wBegin, s.data() + i, width);
        if (width > kMaxWidth) return false;
        out.width = left ? -width : width;
        SkipSpaces(s, i);
    }
    if (i < s.size() && s[i] == ':') {
        while (i < s.size() && s[i] != '}') {
            // Refusing a nested '{' lets Scan resume inside the broken part: in "{0:ab{1}" the
            // "{1}" is still filled in.
            if (s[i] == '{') return false;
            ++i;
        }
    }
    if (i >= s.size() || s[i] != '}') return false;
    // For "{0,-5}" at start 0 the '}' is at index 5, so the length is 6.
    out.length = i - start + 1;
    return true;
}

void AppendPadded(std::string& out, const std::string& text, int width) {
    // Code points are counted, not bytes: "né" has 3 bytes but 2 code points, so width 6 adds 4
    // spaces. Text longer than the width is never cut.
    const int len = static_cast<int>(DecodeUtf8(text).size());
    const int pad = (width < 0 ? -width : width) - len;
    if (pad > 0 && width > 0) out.append(static_cast<std::size_t>(pad), ' ');
    out += text;
    if (pad > 0 && width < 0) out.append(static_cast<std::size_t>(pad), ' ');
}

// Literal characters go to `out` unless it is null. `malformed` is only ever set to true, so the
// caller must start it at false.
template <class Visit>
void Scan(std::string_view format, std::string* out, Visit&& visitPlaceholder, bool& malformed) {
    for (std::size_t i = 0; i < format.size();) {
        const char c = format[i];
        if (c == '{' || c == '}') {
            // Doubled braces are tested first, so "{{0}" gives "{0}" with no argument inserted,
            // and its lone '}' counts as malformed.
            if (i + 1 < format.size() && format[i + 1] == c) {
                if (out) out->push_back(c);
                i += 2;
                continue;
            }
            Placeholder p;
            if (c == '{' && ParsePlaceholder(format, i, p)) {
                visitPlaceholder(p, format.substr(i, p.length));
                i += p.length;
                continue;
            }
            malformed = true;
        }
        // After a malformed brace only that one character is copied, and scanning goes on right
        // behind it.
        if (out) out->push_back(c);
        ++i;
    }
}

std::string RealText(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so the end has to come from result.ptr.
    return std::string(buffer, result.ptr);
}

} // namespace

// Converted as a float on purpose: widened to double first, 0.1f would read "0.10000000149011612"
// instead of "0.1".
FormatArg::FormatArg(float value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    m_Text.assign(buffer, result.ptr);
}

FormatArg::FormatArg(double value) : m_Text(RealText(value)) {}

std::string FormatComposite(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 16);
    bool malformed = false;
    Scan(
        format, &out,
        [&](const Placeholder& p, std::string_view written) {
            // With two arguments, "{2}" has no match and its original text is written instead,
            // without padding.
            if (p.index < static_cast<int>(args.size()))
                AppendPadded(out, args[static_cast<std::size_t>(p.index)].Text(), p.width);
            else
                out += written;
        },
        malformed);
    return out;
}

std::string FormatComposite(std::string_view format, std::initializer_list<FormatArg> args) {
    // The span only refers to the list's array, which lives until the call is over.
    return FormatComposite(format, std::span<const FormatArg>(args.begin(), args.size()));
}

PlaceholderInfo InspectPlaceholders(std::string_view format) {
    PlaceholderInfo info;
    std::set<int> seen;
    Scan(
        format, nullptr,
        [&](const Placeholder& p, std::string_view) {
            seen.insert(p.index);
            // "{0} {2} {0}" gives highest 3 but distinct 2; the difference shows that an index was
            // left out.
            if (p.index + 1 > info.highest) info.highest = p.index + 1;
        },
        info.malformed);
    info.distinct = static_cast<int>(seen.size());
    return info;
}

} // namespace pf
