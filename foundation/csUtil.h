// The foundation's utility class, text and number side: the stored list form
// (values each followed by a separator, under one key of the key-value store),
// number and time texts, the seeded shuffle and small list helpers. All static.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/storage/KeyValueStore.h"

#include <string>
#include <string_view>
#include <vector>

class csUtil : public pf::Component {
public:
    // What a key that the store does not hold reads as.
    static constexpr std::string_view kVacant = "vacant";

    // --- stored list form; the store is the current engine's unless given ---
    static void saveStringToPref(std::string_view key, std::string_view value);
    static void saveStringToPref(pf::KeyValueStore& store, std::string_view key, std::string_view value);
    static std::string loadToStringFromPref(std::string_view key);
    static std::string loadToStringFromPref(const pf::KeyValueStore& store, std::string_view key);

    static std::string convertToStringFromIntList_pref(const std::vector<int>& list);

    // Split the data at every separator, convert and append every piece but the
    // last (the list is not cleared), hand the last piece back as the remainder.
    // A piece that is not a number stops the read and gives false; what was
    // appended before it stays.
    static bool parsingFromStringToIntList_pref(std::string_view data, std::string_view separator,
                                                std::vector<int>& list, std::string& remainder);
    static bool parsingFromStringToFloat_pref(std::string_view data, std::string_view separator,
                                              std::vector<float>& list, std::string& remainder);
    static bool parsingFromStringToString_pref(std::string_view data, std::string_view separator,
                                               std::vector<std::string>& list, std::string& remainder);
    // Compound items: parts separated by "<f>" (extra parts ignored).
    static bool parsingFromStringToColor_pref(std::string_view data, std::string_view separator,
                                              std::vector<pf::Color>& list, std::string& remainder);
    static bool parsingFromPrefToVector2(std::string_view data, std::string_view separator,
                                         std::vector<pf::Vector2>& list, std::string& remainder);
    static bool parsingFromPrefToVector3(std::string_view data, std::string_view separator,
                                         std::vector<pf::Vector3>& list, std::string& remainder);

    // --- number and time texts ---
    static std::string convertMoneyFormat(int value);         // 1234567 -> "1,234,567", on every device
    static std::string converto00(int value);                 // at least two digits: 5 -> "05", -5 -> "-05"
    static std::string converto000(int value);                // at least three digits
    static std::string getTimeStringFromFloat(float seconds); // "mm:ss", hours dropped
    // The piece at the position (-1: the last); past the last piece: logged, empty.
    static std::string getWordInSentence(std::string_view text, char separator, int position);

    // --- random and lists ---
    // A permutation of 0..count-1 fixed by the seed.
    static std::vector<int> RandomSuffle2(int count, int seed);
    static std::vector<int> getRandomSuffle1(int first, int count, int seed);

    template <class T> static std::vector<T> Concat(const std::vector<T>& a, const std::vector<T>& b) {
        std::vector<T> out;
        out.reserve(a.size() + b.size());
        out.insert(out.end(), a.begin(), a.end());
        out.insert(out.end(), b.begin(), b.end());
        return out;
    }

    // Removes `count` entries from the end (0: all), destroying each object that
    // still exists.
    static void RemoveListByCount(std::vector<pf::Handle<pf::SceneObject>>& list, int count);
};
