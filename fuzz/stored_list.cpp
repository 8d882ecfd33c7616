// The stored list readers stop cleanly on any text, and a list read back from
// the writer's text is the same list.
#include "data/CloudBundle.h"
#include "foundation/csUtil.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<int> ints;
    std::string rest;
    csUtil::parsingFromStringToIntList_pref(text, "<i>", ints, rest);
    std::vector<int> back;
    std::string rest2;
    if (!csUtil::parsingFromStringToIntList_pref(csUtil::convertToStringFromIntList_pref(ints), "<i>", back,
                                                 rest2) ||
        back != ints || !rest2.empty())
        std::abort();
    std::vector<float> floats;
    csUtil::parsingFromStringToFloat_pref(text, "<i>", floats, rest);
    std::vector<pf::Color> colors;
    csUtil::parsingFromStringToColor_pref(text, "<i>", colors, rest);
    std::vector<pf::Vector3> v3;
    csUtil::parsingFromPrefToVector3(text, "<i>", v3, rest);
    (void)IsStageGroupText(text);
    return 0;
}
