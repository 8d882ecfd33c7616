/*
 * Turns lists, numbers and times into text and back, and also shuffles indices and trims object
 * lists. The list readers all run through ReadList, which cuts the text with Split and hands each
 * piece to a converter given by the caller; colours and vectors cut each piece again in ReadParts.
 * Saving and loading either take a store or use the current engine's. Bad input is mostly answered
 * with a logged warning and a plain fallback result, not an exception.
 */
#include "foundation/csUtil.h"

#include "platform/core/Engine.h"
#include "platform/format/JsonNumbers.h"
#include "platform/log/EngineLog.h"
#include "platform/math/Random.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>

namespace {

// Null when no engine is running; the callers then drop the save or read the key as vacant.
pf::KeyValueStore* CurrentStore() {
    pf::Engine* engine = pf::Engine::Current();
    return engine ? &engine->Store() : nullptr;
}

// The result has at least one piece, which lets callers use back() unchecked. "1<i>2<i>" cut at
// "<i>" gives "1", "2" and an empty piece. The pieces are views into data, so data must outlive
// them.
std::vector<std::string_view> Split(std::string_view data, std::string_view separator) {
    std::vector<std::string_view> pieces;
    // An empty separator would match at every position without moving start, so the loop would
    // never end.
    if (separator.empty()) {
        pieces.push_back(data);
        return pieces;
    }
    std::size_t start = 0;
    while (true) {
        std::size_t at = data.find(separator, start);
        if (at == std::string_view::npos) break;
        pieces.push_back(data.substr(start, at - start));
        start = at + separator.size();
    }
    pieces.push_back(data.substr(start));
    return pieces;
}

void BadPiece(std::string_view piece) {
    pf::EngineLog::Warning("Stored list: not a number: \"" + std::string(piece) + "\"");
}

// Shared walk of the list readers: convert every piece but the last.
template <class T, class Convert>
bool ReadList(std::string_view data, std::string_view separator, std::vector<T>& list, std::string& remainder,
              Convert convert) {
    std::vector<std::string_view> pieces = Split(data, separator);
    // Set before any conversion, so the remainder is filled even when the read fails. "1<i>2" puts
    // 1 in the list and leaves "2" here.
    remainder = std::string(pieces.back());
    for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
        T value{};
        if (!convert(pieces[i], value)) {
            BadPiece(pieces[i]);
            return false;
        }
        list.push_back(value);
    }
    return true;
}

bool ReadParts(std::string_view item, float* out, std::size_t needed) {
    std::vector<std::string_view> parts = Split(item, "<f>");
    // Too few parts fail the item before anything is written to out.
    if (parts.size() < needed) return false;
    for (std::size_t i = 0; i < needed; ++i) {
        auto v = pf::TryParseSingle(parts[i]);
        if (!v) return false;
        // A later bad part leaves out partly filled, so callers use it only when the result is
        // true.
        out[i] = *v;
    }
    return true;
}

std::string PadDigits(long long value, std::size_t width) {
    // The width counts digits without the sign: -5 at width 2 becomes "-05". The int callers are
    // widened to long long, so even the smallest int can be negated.
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return value < 0 ? "-" + digits : digits;
}

} // namespace

void csUtil::saveStringToPref(std::string_view key, std::string_view value) {
    if (pf::KeyValueStore* store = CurrentStore()) saveStringToPref(*store, key, value);
}

void csUtil::saveStringToPref(pf::KeyValueStore& store, std::string_view key, std::string_view value) {
    store.SetString(key, value);
    // Each save flushes the store at once, so a run of saves costs as many flushes.
    store.Flush();
}

std::string csUtil::loadToStringFromPref(std::string_view key) {
    pf::KeyValueStore* store = CurrentStore();
    return store ? loadToStringFromPref(*store, key) : std::string(kVacant);
}

std::string csUtil::loadToStringFromPref(const pf::KeyValueStore& store, std::string_view key) {
    // A stored text equal to kVacant cannot be told apart from a key that is not there.
    if (!store.HasKey(key)) return std::string(kVacant);
    return store.GetString(key, kVacant);
}

std::string csUtil::convertToStringFromIntList_pref(const std::vector<int>& list) {
    std::string text;
    for (int v : list) {
        text += std::to_string(v);
        // The mark follows the last value too, so the readers, which hold back the last piece,
        // still get every value: 4 and 7 become "4<i>7<i>". An empty list gives an empty text.
        text += "<i>";
    }
    return text;
}

bool csUtil::parsingFromStringToIntList_pref(std::string_view data, std::string_view separator,
                                             std::vector<int>& list, std::string& remainder) {
    return ReadList<int>(data, separator, list, remainder, [](std::string_view piece, int& out) {
        auto v = pf::TryParseInt(piece);
        if (v) out = *v;
        return v.has_value();
    });
}

bool csUtil::parsingFromStringToFloat_pref(std::string_view data, std::string_view separator,
                                           std::vector<float>& list, std::string& remainder) {
    return ReadList<float>(data, separator, list, remainder, [](std::string_view piece, float& out) {
        auto v = pf::TryParseSingle(piece);
        if (v) out = *v;
        return v.has_value();
    });
}

bool csUtil::parsingFromStringToString_pref(std::string_view data, std::string_view separator,
                                            std::vector<std::string>& list, std::string& remainder) {
    return ReadList<std::string>(data, separator, list, remainder,
                                 [](std::string_view piece, std::string& out) {
                                     // Copied, because the piece only points into the caller's
                                     // data; this conversion cannot fail.
                                     out = std::string(piece);
                                     return true;
                                 });
}

bool csUtil::parsingFromStringToColor_pref(std::string_view data, std::string_view separator,
                                           std::vector<pf::Color>& list, std::string& remainder) {
    return ReadList<pf::Color>(data, separator, list, remainder, [](std::string_view piece, pf::Color& out) {
        float p[4];
        // The reader's separator must differ from "<f>", or each item would be cut up before it
        // gets here.
        if (!ReadParts(piece, p, 4)) return false;
        out = pf::Color(p[0], p[1], p[2], p[3]);
        return true;
    });
}

bool csUtil::parsingFromPrefToVector2(std::string_view data, std::string_view separator,
                                      std::vector<pf::Vector2>& list, std::string& remainder) {
    return ReadList<pf::Vector2>(data, separator, list, remainder,
                                 [](std::string_view piece, pf::Vector2& out) {
                                     float p[2];
                                     if (!ReadParts(piece, p, 2)) return false;
                                     out = pf::Vector2(p[0], p[1]);
                                     return true;
                                 });
}

bool csUtil::parsingFromPrefToVector3(std::string_view data, std::string_view separator,
                                      std::vector<pf::Vector3>& list, std::string& remainder) {
    return ReadList<pf::Vector3>(data, separator, list, remainder,
                                 [](std::string_view piece, pf::Vector3& out) {
                                     float p[3];
                                     if (!ReadParts(piece, p, 3)) return false;
                                     out = pf::Vector3(p[0], p[1], p[2]);
                                     return true;
                                 });
}

std::string csUtil::convertMoneyFormat(int value) {
    // Widened first, because negating the smallest int would overflow an int.
    long long v = value;
    std::string digits = std::to_string(v < 0 ? -v : v);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits left are a multiple of three. For 1234567 that is at i
        // = 1 with six left and at i = 4 with three left; i > 0 prevents a leading comma in 123.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return v < 0 ? "-" + out : out;
}

std::string csUtil::converto00(int value) {
    return PadDigits(value, 2);
}
std::string csUtil::converto000(int value) {
    return PadDigits(value, 3);
}

std::string csUtil::getTimeStringFromFloat(float seconds) {
    // Checked before the conversion: llround has no defined result for NaN or infinity, and the
    // limit times 1000 still fits a long long.
    if (!std::isfinite(seconds) || std::fabs(seconds) > 9.0e14f) {
        pf::EngineLog::Warning("getTimeStringFromFloat: not a time span: " + pf::FormatSingle(seconds));
        return "00:00";
    }
    // Rounded to whole milliseconds first, then cut to seconds: 59.7 shows as "00:59", but 59.9996
    // rounds to 60000 ms and shows as "01:00".
    long long ms = std::llround(static_cast<double>(seconds) * 1000.0);
    // The remainder drops full hours: 3725 seconds are 62 minutes and 5 seconds, shown as "02:05".
    long long minutes = (ms / 60000) % 60;
    long long secs = (ms / 1000) % 60;
    return PadDigits(minutes, 2) + ":" + PadDigits(secs, 2);
}

std::string csUtil::getWordInSentence(std::string_view text, char separator, int position) {
    // An empty text still gives one empty piece, so position 0 and -1 are valid for it without a
    // warning.
    std::vector<std::string_view> pieces = Split(text, std::string_view(&separator, 1));
    if (position == -1) return std::string(pieces.back());
    if (position < 0 || static_cast<std::size_t>(position) >= pieces.size()) {
        pf::EngineLog::Warning("getWordInSentence: no piece " + std::to_string(position));
        return {};
    }
    return std::string(pieces[static_cast<std::size_t>(position)]);
}

std::vector<int> csUtil::RandomSuffle2(int count, int seed) {
    if (count < 0) {
        pf::EngineLog::Warning("RandomSuffle2: negative count " + std::to_string(count));
        return {};
    }
    pf::Random random(static_cast<std::uint32_t>(seed));
    std::vector<std::pair<std::uint32_t, int>> keyed(static_cast<std::size_t>(count));
    // Each index gets a random key, and sorting by key yields the permutation: keys 9, 2, 5 for 0,
    // 1, 2 give 1, 2, 0.
    for (int i = 0; i < count; ++i)
        keyed[static_cast<std::size_t>(i)] = {random.NextUInt() >> 1, i};
    // Stable, so indices with equal keys keep their order and one seed gives one result whatever
    // the sort implementation.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int> out;
    out.reserve(keyed.size());
    for (const auto& k : keyed)
        out.push_back(k.second);
    return out;
}

std::vector<int> csUtil::getRandomSuffle1(int first, int count, int seed) {
    if (count < 0) {
        pf::EngineLog::Warning("getRandomSuffle1: negative count " + std::to_string(count));
        return {};
    }
    std::vector<int> out(static_cast<std::size_t>(count));
    // The values before swapping: first 3 and count 4 give 3, 4, 5, 6.
    std::iota(out.begin(), out.end(), first);
    pf::Random random(static_cast<std::uint32_t>(seed));
    for (int i = std::max(first, 0); i < count; ++i)
        std::swap(out[static_cast<std::size_t>(i)], out[static_cast<std::size_t>(random.Range(0, count))]);
    return out;
}

void csUtil::RemoveListByCount(std::vector<pf::Handle<pf::SceneObject>>& list, int count) {
    // Zero is turned into the full size here, so the check below stops only negative counts and
    // empty lists.
    if (count == 0) count = static_cast<int>(list.size());
    if (list.empty() || count < 1) return;
    for (int removed = 0; removed < count && !list.empty(); ++removed) {
        // An object that is already gone gives null and is not destroyed again, but its entry is
        // still removed and counted.
        if (pf::SceneObject* object = list.back().Get()) object->GetEngine().Destroy(*object);
        list.pop_back();
    }
}
