// Developer control of a camera with the mouse and fingers: button 0 pans,
// button 2 turns, button 1 zooms (the main camera's orthographic size, or a
// move along the view); one moving finger pans; five fingers put the main
// camera back where it started.
#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

class csCamSimpleMove : public pf::Component {
public:
    float turnSpeed = 0.5f;
    float panSpeed = 0.04f;
    float zoomSpeed = 0.1f;
    bool OrthoZoomMode = true;
    pf::Vector3 CamPanTouchOrigin;

    void OnStart() override;
    void OnFrame() override;

private:
    pf::Vector2 m_LastMouse;
};
