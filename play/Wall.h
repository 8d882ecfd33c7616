// The defensive wall (static `share`): when the turn's wall chance comes up it
// takes the mission row's number of men from the pool and stands them on the
// line from the ball to the near post, 11 m in front of the ball, spaced and
// staggered, with random gaps when the row asks for them.
//
// Incomplete: the men's jump and block reactions to a kick and the burning
// wall of the fire-shot skill come with the defensive-wall feature.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Vector3.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"

#include <vector>

class Wall : public pf::Component {
public:
    static inline pf::Handle<Wall> share;

    std::vector<pf::Handle<pf::SceneObject>> _bodiesEditor; // the pool of men not in use
    std::vector<pf::Handle<pf::SceneObject>> _bodies;       // the men of the current wall
    std::vector<pf::Handle<pf::BoxCollider>> MemWallCols, MemWallHeadCols;
    pf::Handle<pf::Transform> _poleLeft, _poleRight;
    std::vector<pf::Handle<pf::Renderer>> _rdCloth, _rdSkin, _rdShoes;
    std::vector<pf::Handle<pf::SceneObject>> FireWallEffect, FireWallEffects;
    float m_BallMoveDepthVal = 0.f;

    void OnWake() override;

    bool IsWall() const { return _isWall; }
    void IsWall(bool on) {
        _isWall = on;
        SetActiveWall(on);
    }
    void SetActiveWall(bool on);
    // Builds the wall of the turn in front of the ball at `ballPosition`.
    void setWall(const pf::Vector3& ballPosition);
    void SetWallColState(bool on);
    void SetTextureSkin(const pf::TexturePtr& texture) { SetFirstTexture(_rdSkin, texture); }
    void SetTextureCloth(const pf::TexturePtr& texture) { SetFirstTexture(_rdCloth, texture); }
    void SetTextureShoes(const pf::TexturePtr& texture) { SetFirstTexture(_rdShoes, texture); }
    void SetTextureFireOn() { SetKitColour(0.2f); }
    void SetTextureFireOff() { SetKitColour(0.75f); }
    void ResetEffecets();
    void ResetAllActorAnimation(const pf::Vector3& manPosition) { m_BallMoveDepthVal = manPosition.z - 12.f; }

private:
    static void SetFirstTexture(std::vector<pf::Handle<pf::Renderer>>& list, const pf::TexturePtr& texture);
    void SetKitColour(float grey);
    void AllEffectsOff();
    bool _isWall = false;
};
