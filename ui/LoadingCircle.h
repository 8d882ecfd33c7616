// The spinner shown while a server request runs; while it is shown no new
// request is sent.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace pf {
class RectTransform;
}

class LoadingCircle : public pf::Component {
public:
    pf::Handle<pf::RectTransform> rect;
    float rotSpeed = 400.f; // degrees per second

    void SetActive(bool value);
    bool activeSelf() const;

    void OnStart() override;
    void OnFrame() override;
};
