// Scene data of the lobby: its ball and player objects (switched on and off by
// the lobby camera) and their renderers.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Vector3.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"

class csList_Ball_Player : public pf::Component {
public:
    pf::Handle<pf::SceneObject> Ball;
    pf::Handle<pf::SceneObject> Player;
    pf::Handle<pf::Renderer> rdBallMesh;
    pf::Handle<pf::Renderer> rdPlayerCloth;
    pf::Handle<pf::Renderer> rdPlayerSkin;
    pf::Handle<pf::Renderer> rdPlayerShoes;
    pf::Vector3 pos;
    pf::Vector3 rot;

    // The main texture of the ball mesh's first three shared materials.
    void setTexture3InBall(pf::TexturePtr t0, pf::TexturePtr t1, pf::TexturePtr t2);
};
