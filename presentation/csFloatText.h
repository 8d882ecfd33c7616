// Debug label: a 3D text with its object's name that follows the object and,
// with Billboard, turns about the vertical axis to face away from the main
// camera.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/math/Color.h"
#include "presentation/MainCameraLookup.h"

namespace pf {
class SceneObject;
}

class csFloatText : public pf::Component {
public:
    pf::Color TextColor = pf::Color::White();
    bool Billboard = true;

    void OnStart() override;
    void OnFrame() override;

private:
    pf::Handle<pf::SceneObject> m_Label;
    MainCameraLookup m_Camera;
};
