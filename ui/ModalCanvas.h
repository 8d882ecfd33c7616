// A bare message dialog made without a template: only its texts are set.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "ui/MessageBoxButtons.h"
#include "ui/ModalBox.h"

#include <string>

namespace pf {
class Image;
}

class MessageBox;

class ModalCanvas : public pf::Component {
public:
    pf::Handle<pf::Image> DimmerBG;

    MessageBox* Show(const std::string& message, const std::string& p_title, DialogCallFN onFinished,
                     MessageBoxButtons buttons);
};
