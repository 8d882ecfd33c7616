/*
 * Writes the language by name and the two sound switches as flags, and reads them into locals
 * first so that a failed record changes no option.
 */
#include "data/PlayerOptionData.h"

#include "data/RecordFieldReader.h"

pf::JsonNode PlayerOptionData::GetJson() {
    pf::JsonNode o = pf::JsonNode::MakeObject();
    o.Set("Langue", pf::JsonNode::MakeText(EnumToName(LangueType)));
    o.Set("Music", pf::JsonNode::MakeFlag(ISBGM));
    o.Set("EffectSound", pf::JsonNode::MakeFlag(ISEffectSound));
    return o;
}

ParserResult PlayerOptionData::ParserJson(const pf::JsonNode& node) {
    RecordFieldReader r(node, "OptionD");
    // Korea is only the result on failure: a missing, empty or unknown name fails the whole
    // record, because allowMissing stays false.
    E_ContryType langue = r.Enum("Langue", E_ContryType::Korea);
    bool music = r.Flag("Music");
    bool effects = r.Flag("EffectSound");
    if (!r.Ok()) return {r.Error()};
    LangueType = langue;
    ISBGM = music;
    ISEffectSound = effects;
    return {};
}
