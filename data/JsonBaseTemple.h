// The interface of the saved records: GetJson builds the record's JSON object,
// ParserJson fills the record from one. A read that fails leaves the record as
// it was and says why.
#pragma once

#include "platform/format/JsonNode.h"

#include <string>

struct ParserResult {
    std::string error; // empty on success
    bool Ok() const { return error.empty(); }
};

class JsonBaseTemple {
public:
    virtual ~JsonBaseTemple() = default;
    virtual pf::JsonNode GetJson() = 0;
    virtual ParserResult ParserJson(const pf::JsonNode& node) = 0;
};
