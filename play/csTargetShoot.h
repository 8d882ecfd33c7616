// The ring target: a quad before the goal whose ring picture is scaled by the
// material's texture tiling and moved by its texture offset; the hit test maps
// the offset back onto the goal plane (see play/targets/GoalFace.h). A blink
// overlay shows the ring a stage asks for. Reached through csStatic::TargetShoot.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "play/eMode.h"
#include "play/eTarget.h"

class TargetShootBlink_Com;

class csTargetShoot : public pf::Component {
public:
    bool logOn = true;
    pf::Handle<pf::Renderer> rd;
    pf::MaterialPtr mt;
    pf::Vector2 baseV;
    pf::Vector2 baseOff;
    pf::Vector2 resultMin;
    pf::Vector2 resultMax;
    float TileScale = 1.f;
    pf::Vector2 curOff;
    float incDelt = 0.f;
    pf::Vector2 _PosA, _PosB;
    float lerpAB = 0.f;
    int dirAB = 0;
    float minNormalX = 0.2f, minNormalY = 0.5f;
    float maxNormalX = 0.8f, maxNormalY = 0.5f;
    bool isIng = true;
    float lerpX = 0.f, lerpY = 0.f;
    pf::Vector3 Target3DPos;
    pf::Vector3 Goal3DPos;
    pf::TexturePtr tYellow, tRed, tBlue, tDefault;
    pf::Color DefaultColor = pf::Color::White();
    pf::Color BlinkColor = pf::Color::White();
    pf::Handle<TargetShootBlink_Com> LinkTargetShootBlickCom;

    void OnWake() override;

    void changeMode(eMode m);
    void SetTargetShootRandomVisible();
    void beginTargetAndSet();
    void beginTarget(bool On);
    void calcRangeUV();
    bool ISTargetShootUse() const { return Object().ActiveInHierarchy(); }
    void saveTarget3dFromBallminmax(const pf::Vector3& XMinMax, const pf::Vector3& YMinMax);
    void saveGoal3D(const pf::Vector3& v) { Goal3DPos = v; }
    eTarget getDistanceAndProcess();
    void StopTarget();
    void EndTarget();
    void setSpeed(float s) { incDelt = s * 0.0005f; }
    void setRange(float minX, float minY, float maxX, float maxY);
    void setScale(float s);

private:
    pf::Routine coRepeatAB();
    void SetRendererOn(bool on);
    void StopBlink();
    void SetTexture(const pf::TexturePtr& texture);
    pf::RoutineId m_Routine = 0;
};
