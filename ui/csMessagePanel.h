// The yes/no message panel of the screen-flow controller. When it is switched
// off, the controller takes every click listener off its two buttons.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

#include <string>

namespace pf {
class Button;
class Text;
} // namespace pf

class csMessagePanel : public pf::Component {
public:
    pf::Handle<pf::Text> Title;
    pf::Handle<pf::Text> Comment;
    pf::Handle<pf::Button> BtnYes;
    pf::Handle<pf::Button> BtnNo;

    void setComment(const std::string& s);
    void setTitle(const std::string& s);

    void OnDisabled() override;
};
