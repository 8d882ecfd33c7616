// Once started, lets pointer hits pass through its object's graphic.
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/RaycastFilter.h"

class IgnoreRaycast : public pf::Component, public pf::RaycastFilter {
public:
    bool m_ISRayCast = true;

    void OnStart() override { m_ISRayCast = false; }
    bool IsRaycastLocationValid(const pf::Vector2&) const override { return m_ISRayCast; }
};
