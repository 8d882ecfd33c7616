// The localization store the game's language service stands on: the language
// in force by code, texts by key, and the device's culture when the store can
// show it. A real SDK could sit behind this; TableLocalizationStore is ours.
#pragma once

#include "platform/core/Event.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pf {

struct DeviceCulture {
    std::string code; // the store's language code that the device's culture matched
    std::string name; // the culture as the device names it, e.g. "ko_KR.UTF-8"
};

class LocalizationStore {
public:
    virtual ~LocalizationStore() = default;

    virtual const std::vector<std::string>& Languages() const = 0;
    virtual const std::string& CurrentLanguage() const = 0;
    // Switches to a code the store holds and raises LanguageChanged before it
    // returns, also when the code is already current. An unknown code changes
    // nothing, raises nothing and returns false.
    virtual bool SetLanguage(std::string_view code) = 0;

    virtual bool HasKey(std::string_view key) const = 0;
    // The key's text in the current language; the key itself when the store lacks it.
    virtual std::string GetText(std::string_view key) const = 0;

    // The device culture when one of the store's languages matches it.
    virtual std::optional<DeviceCulture> SupportedDeviceCulture() const = 0;

    Event<> LanguageChanged;
};

} // namespace pf
