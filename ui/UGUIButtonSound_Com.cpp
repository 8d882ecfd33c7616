/*
 * Hooks a click handler to the linked button on wake, unhooks it on destruction, and passes the
 * sound type and object name to the sound manager on a click.
 */
#include "ui/UGUIButtonSound_Com.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "services/sound/NewSoundManager.h"

void UGUIButtonSound_Com::OnWake() {
    // A link set beforehand wins; otherwise the button on this same object is used.
    if (!m_LinkButton) m_LinkButton = Object().Get<pf::Button>();
    if (pf::Button* b = m_LinkButton.Get())
        b->OnClick() += pf::Delegate<void()>::Bind(this, &UGUIButtonSound_Com::OnClick);
}

void UGUIButtonSound_Com::OnDestroyed() {
    if (pf::Button* b = m_LinkButton.Get())
        b->OnClick() -= pf::Delegate<void()>::Bind(this, &UGUIButtonSound_Com::OnClick);
}

void UGUIButtonSound_Com::OnClick() {
    if (NewSoundManager* sound = NewSoundManager::share.Get())
        sound->OnClick_ButtonType(ButtonSoundType, Object().Name());
}
