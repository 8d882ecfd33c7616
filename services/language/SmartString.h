// A text looked up by key and formatted with arguments ("{0}" placeholders).
// A key the store lacks gives "out_" + key and one engine-log line, so a
// missing translation shows on screen and in the log instead of failing.
#pragma once

#include "platform/text/CompositeFormat.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

class SmartString {
public:
    template <class... A> static std::string Format(std::string_view p_key, const A&... p_args) {
        const std::array<pf::FormatArg, sizeof...(A)> args{pf::FormatArg(p_args)...};
        return FormatArgs(p_key, args);
    }
    static std::string FormatArgs(std::string_view p_key, std::span<const pf::FormatArg> p_args);

private:
    // Reused for the key rebuilt with "\n" written out (keys that hold line breaks).
    static inline std::string m_TempString;
};
