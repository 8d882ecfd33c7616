// The device locale through the phone's locale bridge (on the desktop its
// stand-in reads the environment): language, country and three-letter
// language codes, or "none" when there is no locale to read.
#pragma once

#include "foundation/SingletonTample.h"

#include <string>

class GetAndroidDeviceLanguage : public SingletonTample<GetAndroidDeviceLanguage> {
public:
    static inline const std::string ErrorLanguage = "none";
    static inline const std::string ErrorContry = "none";

    static std::string GetLanguage();
    static std::string GetCountry();
    static std::string GetISO3Language();
};
