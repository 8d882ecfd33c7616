// Centres an icon and a text, with a gap between them, as one group on the
// parent's centre.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace pf {
class Image;
class Text;
} // namespace pf

class ImageNTextGroupCenterRepos_Com : public pf::Component {
public:
    pf::Handle<pf::Text> TextLabel;
    pf::Handle<pf::Image> RectImage;
    bool ISImageFront = true;
    float GabVal = 0.f;

    void UpdateCenter();
};
