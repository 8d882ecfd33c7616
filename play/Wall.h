// The defensive wall (static `share`): when the turn's wall chance comes up it
// takes the mission row's number of men from the pool and stands them on the
// line from the ball to the near post, 11 m in front of the ball, spaced and
// staggered, with random gaps when the row asks for them (WallLayout.h). At the
// kick the men jump or block (WallActor); with the fire-shot skill the wall
// darkens and burns instead, in turns where it stands.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "play/Area.h"
#include "play/Country.h"
#include "play/WallActor.h"

#include <vector>

namespace pf {
class Random;
}

class Wall : public pf::Component {
public:
    static inline pf::Handle<Wall> share;

    std::vector<pf::Handle<pf::SceneObject>> _bodiesEditor; // the pool of men not in use
    std::vector<pf::Handle<pf::SceneObject>> _bodies;       // the men of the current wall
    std::vector<pf::Handle<pf::BoxCollider>> MemWallCols, MemWallHeadCols;
    pf::Handle<pf::Transform> _poleLeft, _poleRight;
    pf::Handle<pf::SceneObject> _sphere, _sphere1;    // not read
    pf::Handle<pf::Transform> m_Ball;                 // the ball controller's transform when not linked
    pf::Handle<pf::Transform> m_BallTarget;           // the aim marker when not linked
    std::vector<pf::Handle<pf::Renderer>> _renderers; // materials: number, number, kit
    std::vector<pf::Handle<pf::Renderer>> _rdCloth, _rdSkin, _rdShoes;
    pf::Quaternion m_FrontViewRot = pf::Quaternion::Euler(0.f, -180.f, 0.f); // not read
    pf::Quaternion m_BackViewRot = pf::Quaternion::Identity();               // not read
    std::vector<pf::Handle<pf::SceneObject>> FireWallEffect;                 // of the whole wall
    std::vector<pf::Handle<pf::SceneObject>> FireWallEffects; // one per man, by WallActorList index
    std::vector<pf::Handle<WallActor>> WallActorList;
    float m_BallMoveDepthVal = 0.f;
    bool m_ISUpdateBallPosAni = false;

    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;

    bool IsWall() const { return _isWall; }
    void IsWall(bool on) {
        _isWall = on;
        SetActiveWall(on);
    }
    void SetActiveWall(bool on);
    void OnToggle_Wall(bool on) { SetActiveWall(on); }
    // Builds the wall of the turn in front of the ball at `ballPosition`.
    void setWall(const pf::Vector3& ballPosition);
    void SetWallColState(bool on);
    void SetTextureSkin(const pf::TexturePtr& texture) { SetFirstTexture(_rdSkin, texture); }
    void SetTextureCloth(const pf::TexturePtr& texture) { SetFirstTexture(_rdCloth, texture); }
    void SetTextureShoes(const pf::TexturePtr& texture) { SetFirstTexture(_rdShoes, texture); }
    void SetTextureFireOn() { SetKitColour(0.2f); }
    void SetTextureFireOff() { SetKitColour(0.75f); }
    void ResetEffecets();
    void ResetAllActorAnimation(const pf::Vector3& manPosition);
    // Opaque men when seen from the front, see-through (alpha 0.4) from behind.
    void setWallAlpha(bool front);
    void setWallUniform(Country country);
    void SetUpdateCampareAni(bool) { m_ISUpdateBallPosAni = true; }

    // Play events.
    void EventShoot() { m_ISUpdateBallPosAni = true; }
    void FinishEventShoot(bool, Area) {}

    // The men standing this turn.
    bool Stands() const;

private:
    static void SetFirstTexture(std::vector<pf::Handle<pf::Renderer>>& list, const pf::TexturePtr& texture);
    void SetKitColour(float grey);
    void AllEffectsOff();
    void UpdateActorAni();
    void SetFireBallAni(float ballZ);
    bool FireShotArmed() const;
    int RequestedMen(pf::Random& random) const;
    bool _isWall = false;
};
