/*
 * Reads the device locale afresh on each call and returns one part of it. A failed read is logged
 * and gives "none", so callers get a marker word instead of an empty string.
 */
#include "services/language/GetAndroidDeviceLanguage.h"

#include "foundation/Debug.h"
#include "platform/localization/DeviceLocale.h"

std::string GetAndroidDeviceLanguage::GetLanguage() {
    const std::optional<pf::DeviceLocale> locale = pf::ReadDeviceLocale();
    if (!locale) {
        Debug::LogError("GetLanguage : no device locale");
        return ErrorLanguage;
    }
    return locale->language;
}

std::string GetAndroidDeviceLanguage::GetCountry() {
    const std::optional<pf::DeviceLocale> locale = pf::ReadDeviceLocale();
    if (!locale) {
        Debug::LogError("GetCountry : no device locale");
        return ErrorContry;
    }
    return locale->country;
}

std::string GetAndroidDeviceLanguage::GetISO3Language() {
    const std::optional<pf::DeviceLocale> locale = pf::ReadDeviceLocale();
    // A missing locale and a language without a three-letter code both end as an empty string, so
    // one check covers both.
    const std::string iso3 = locale ? pf::Iso3LanguageOf(locale->language) : std::string();
    if (iso3.empty()) {
        Debug::LogError("GetISO3Language : no three-letter code");
        return ErrorLanguage;
    }
    return iso3;
}
