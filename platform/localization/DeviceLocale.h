// The device's locale, as the desktop stand-in of the phone's locale bridge
// reads it: the POSIX environment (LC_ALL, then LC_MESSAGES, then LANG; the
// first one that is set decides, and "C" or "POSIX" means no locale).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace pf {

// Reads one environment variable; nothing when it is unset. Tests pass their own.
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;
std::optional<std::string> SystemEnvironment(const char* name);

struct DeviceLocale {
    std::string name;     // as the environment wrote it, e.g. "ko_KR.UTF-8"
    std::string language; // ISO 639-1, lower case, e.g. "ko"
    std::string country;  // ISO 3166 alpha-2, upper case, may be empty
};

std::optional<DeviceLocale> ReadDeviceLocale(const EnvironmentLookup& env = SystemEnvironment);

// ISO 639-2/T code of a two-letter language ("ko" -> "kor"); empty when unknown.
std::string Iso3LanguageOf(std::string_view language);

} // namespace pf
