// "{0}"-style composite formatting of localized texts. Texts come from data
// files, so nothing here throws: a placeholder that is malformed or names a
// missing argument is copied through as written, where a reader can spot it.
//
//   {n}, {n,width}, {n,-width}, {n:fmt}    argument n (width pads in code points;
//                                          fmt is accepted and ignored, the
//                                          arguments are already text)
//   {{ and }}                              literal braces
#pragma once

#include <concepts>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace pf {

// One argument, turned into its text the way the game shows numbers: integers
// in decimal, reals in the shortest form that reads back the same value.
class FormatArg {
public:
    FormatArg(std::string_view text) : m_Text(text) {}
    FormatArg(const char* text) : m_Text(text ? text : "") {}
    FormatArg(const std::string& text) : m_Text(text) {}
    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, char8_t> &&
             !std::same_as<T, char16_t> && !std::same_as<T, char32_t> && !std::same_as<T, wchar_t>)
        FormatArg(T value)
        : m_Text(std::is_signed_v<T> ? std::to_string(static_cast<long long>(value))
                                     : std::to_string(static_cast<unsigned long long>(value))) {}
    FormatArg(float value);
    FormatArg(double value);
    FormatArg(bool) = delete;

    const std::string& Text() const { return m_Text; }

private:
    std::string m_Text;
};

std::string FormatComposite(std::string_view format, std::span<const FormatArg> args);
std::string FormatComposite(std::string_view format, std::initializer_list<FormatArg> args);

// Number of distinct argument indexes the format refers to, and the highest
// index plus one; used to check that translations agree on their placeholders.
struct PlaceholderInfo {
    int distinct = 0;
    int highest = 0;        // highest index + 1, 0 when there is none
    bool malformed = false; // a "{" that opens no valid placeholder, or a lone "}"
};
PlaceholderInfo InspectPlaceholders(std::string_view format);

} // namespace pf
