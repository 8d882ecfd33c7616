/*
 * Reads the option flags and the in-game panel's state for the sound code, and passes ball
 * collisions on to the managers. Each manager gets a link component on its own object; the link's
 * bound handler reads the tag of the object hit and calls PlayCollisionSound.
 */
#include "services/sound/SoundServiceLinks.h"

#include "data/PlayerDataManager.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collision.h"
#include "play/Shoot.h"
#include "play/csStatic.h"
#include "services/sound/NewSoundManager.h"
#include "services/sound/SoundManager.h"
#include "ui/csUIControl.h"

#include <string_view>

namespace {

// Sits on a sound manager's object and carries its collision handler, so the
// handler has one identity per manager (joining twice is seen and skipped)
// and leaves the notification when the manager's object is destroyed.
template <class Manager> class BallCollisionSoundLink : public pf::Component {
public:
    pf::Handle<Manager> manager;

    void OnBallCollision(const pf::Collision& collision) {
        Manager* m = manager.Get();
        if (!m) return;
        m->PlayCollisionSound(collision.object ? std::string_view(collision.object->Tag())
                                               : std::string_view{});
    }
};

template <class Manager> void JoinOnce(Manager& manager) {
    using Link = BallCollisionSoundLink<Manager>;
    Link* link = nullptr;
    // Two managers may share one object, so a link counts only if it points at this manager. A
    // second call finds the same link and binds an equal handler, which Contains recognises, so
    // one hit still gives one call.
    for (Link* l : manager.Object().template GetAll<Link>())
        if (l->manager.Get() == &manager) link = l;
    if (!link) {
        link = &manager.Object().template Add<Link>();
        link->manager = &manager;
    }
    const auto handler = decltype(Shoot::EventOnCollisionEnter)::Handler::Bind(link, &Link::OnBallCollision);
    if (!Shoot::EventOnCollisionEnter.Contains(handler)) Shoot::EventOnCollisionEnter += handler;
}

} // namespace

std::optional<SoundOptionSwitches> ReadSoundOptionSwitches() {
    PlayerDataManager* data = PlayerDataManager::GetI();
    if (!data) return std::nullopt;
    return SoundOptionSwitches{data->m_PlayerOptionData.ISBGM, data->m_PlayerOptionData.ISEffectSound};
}

bool IsInGamePanelShown() {
    const csStatic* hub = csStatic::instance.Get();
    // Any missing step on the way to the panel gives false, which recheckAllSound takes as the
    // main menu.
    const csUIControl* ui = hub ? hub->ui.Get() : nullptr;
    const pf::Component* panel = ui ? ui->_PlayingUI.Get() : nullptr;
    return panel && panel->Object().ActiveInHierarchy();
}

void JoinBallCollisionSound(NewSoundManager& manager) {
    JoinOnce(manager);
}

void JoinBallCollisionSound(SoundManager& manager) {
    JoinOnce(manager);
}
