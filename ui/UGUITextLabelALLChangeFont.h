// Sets one font on every interface text, switched-off ones included.
#pragma once

#include "platform/core/Component.h"

#include <string>

namespace pf {
class Font;
}

class UGUITextLabelALLChangeFont : public pf::Component {
public:
    // The font resources by name; the interface font answers to "Default"
    // and to its first family name. Unknown names change nothing.
    static const pf::Font* LoadFont(const std::string& p_fontname);
    static void AllFontChangeCustomProcess(const std::string& p_fontname);
};
