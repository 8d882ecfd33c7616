// Plays a button sound when its button is clicked.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "services/sound/E_ButtonSoundType.h"

namespace pf {
class Button;
}

class UGUIButtonSound_Com : public pf::Component {
public:
    E_ButtonSoundType ButtonSoundType = E_ButtonSoundType::Max;
    pf::Handle<pf::Button> m_LinkButton;

    void OnWake() override;
    void OnDestroyed() override;

private:
    void OnClick();
};
