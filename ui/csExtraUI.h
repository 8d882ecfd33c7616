// A short-lived offer badge: its check image empties over ChkTime seconds
// (0.2 early) and then the badge switches itself off.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace pf {
class Image;
class SceneObject;
} // namespace pf

class csExtraUI : public pf::Component {
public:
    enum class ExtraType { Ball, Time };

    pf::Handle<pf::SceneObject> BallTitle;
    pf::Handle<pf::SceneObject> BallCount;
    pf::Handle<pf::SceneObject> TimeTitle;
    pf::Handle<pf::SceneObject> TimeCount;
    pf::Handle<pf::Image> Check;
    float ChkTime = 3.f;
    float StartTime = 0.f;

    void setMode(ExtraType ext);
    void clickUse() {}
    void clickNo() {}

    void OnEnabled() override;
    void OnFrame() override;
};
