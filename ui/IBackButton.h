// The back-button interface of the original design; nothing implements it.
#pragma once

#include "platform/core/SceneObject.h"

class IBackButton {
public:
    virtual ~IBackButton() = default;
    virtual void RegistBackButton(pf::SceneObject* p_obj) = 0;
    virtual void UnRegistBackButton(pf::SceneObject* p_obj) = 0;
    virtual void BackButtonCallFN(int p_index) = 0;
};
