// The bonus icon: like the ring target, a quad before the goal whose picture
// (x2, x4, x6, an extra ball or extra time) drifts across the goal face by its
// texture offset (see play/targets/GoalFace.h). Reached through
// csStatic::TargetShootBonus.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "play/eBonusMode.h"
#include "play/eTarget.h"

#include <array>

// The four ways of the edge routine.
enum class Way4 : int { E = 0, W, S, N };

class csTargetShoot_Bonus : public pf::Component {
public:
    static constexpr int kKinds = 6; // x2 .. none

    bool logOn = true;
    pf::Handle<pf::Renderer> rd;
    pf::MaterialPtr mt;
    float TileScale = 1.f;
    pf::Vector2 resultMin;
    pf::Vector2 resultMax;
    Way4 dir = Way4::E;
    int dirAB = 0;
    pf::Vector2 baseV;
    pf::Vector2 baseOff;
    pf::Vector2 curOff;
    float incDelt = 0.f;
    pf::Vector2 _PosA, _PosB;
    float lerpAB = 0.f;
    float minNormalX = 0.2f, minNormalY = 0.5f;
    float maxNormalX = 0.8f, maxNormalY = 0.5f;
    bool isIng = true;
    float lerpX = 0.f, lerpY = 0.f;
    pf::Vector3 Target3DPos;
    pf::Vector3 Goal3DPos;
    std::array<pf::TexturePtr, kKinds> t2xOff{};
    std::array<pf::TexturePtr, kKinds> t2xOn{};
    eBonusMode mode = eBonusMode::x2;

    void OnWake() override;
    void OnEnabled() override;

    void SetTargetShootBonusRandomVisible();
    void beginTargetAndSet(eBonusMode md);
    void calcRangeUV();
    bool ISTargetShootBonusUse() const { return Object().ActiveInHierarchy(); }
    void saveTarget3dFromBallminmax(const pf::Vector3& XMinMax, const pf::Vector3& YMinMax);
    void saveGoal3D(const pf::Vector3& v) { Goal3DPos = v; }
    eTarget getDistanceAndProcess();
    void endTarget() { isIng = false; }

    // With no caller in the match.
    void changeBonusMode(eBonusMode m);
    void beginTarget(bool On);
    void setRange(float minX, float minY, float maxX, float maxY);
    void setSpeed(float s) { incDelt = s; }
    void setScale(float s);
    void setLerpPositionByNomalize(float x, float y);
    void processGoalScore() {}
    // Runs the offset round the border of the goal face, 50 x incDelt of it a
    // frame, turning at each corner (E along the ground, N up, W, S).
    pf::Routine coRepeatEdge();

private:
    pf::Routine coRepeatAB();
    void RestartRoutine(pf::Routine routine);
    void SetTexture(const std::array<pf::TexturePtr, kKinds>& set);
    pf::RoutineId m_Routine = 0;
};
