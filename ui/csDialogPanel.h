// A panel of six texts with no behaviour of its own.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace pf {
class Text;
}

class csDialogPanel : public pf::Component {
public:
    pf::Handle<pf::Text> TextTitle;
    pf::Handle<pf::Text> TextName;
    pf::Handle<pf::Text> TextNumber;
    pf::Handle<pf::Text> TextComment;
    pf::Handle<pf::Text> TextMP;
    pf::Handle<pf::Text> TextXP;
};
