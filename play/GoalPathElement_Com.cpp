/*
 * Holds the in-play and passed state of one gate and keeps its picture and effects in step with
 * it. SetResetPath starts a turn for the gate and SetUnUse withdraws it; SetPassed, reached from
 * the trigger or from the shape's sweep, takes effect once per reset.
 */
#include "play/GoalPathElement_Com.h"

#include "foundation/Debug.h"
#include "foundation/ShortcutExtensions.h"
#include "platform/core/SceneObject.h"
#include "play/GoalPathDrawLine_Com.h"
#include "play/paths/GateEffects.h"
#include "play/paths/GatePicture.h"

void GoalPathElement_Com::InitSetting() {
    // The original colour and size are captured once, because a later capture could take over
    // values left by a hit animation.
    if (m_ISInitSetting) return;
    m_ISInitSetting = true;
    m_InitColor = goalpath::PictureColor(ChildSpriteRenderer);
    m_InitSize = goalpath::PictureSize(ChildSpriteRenderer);
    // The hit size scales from the captured size: a width of 2 with the default factor 1.5 grows
    // to 3.
    m_AniSize = m_InitSize * m_AniSizeMulti;
    goalpath::ShowPicture(ChildSpriteRenderer, !m_ISParticleUse);
    goalpath::ShowPicture(ChildLineSpriteRenderer, !m_ISParticleUse);
}

void GoalPathElement_Com::SetResetPath() {
    InitSetting();
    ShortcutExtensions::SetActiveSelf(&Object(), true);
    goalpath::SetPicture(ChildSpriteRenderer, m_InitColor, m_InitSize);
    m_ISUse = true;
    m_ISCollision = false;
    if (m_ISParticleUse) {
        m_LinkDefaultLineEffect = goalpath::CloneGateIdleEffect(GetTransform());
        // Prepared now but switched on only in SetPassed.
        m_LinkHitLineEffect = goalpath::CloneGateHitEffect(GetTransform());
        if (pf::Transform* idle = m_LinkDefaultLineEffect.Get()) idle->Object().SetActive(true);
    }
}

void GoalPathElement_Com::SetUnUse() {
    ShortcutExtensions::SetActiveSelf(&Object(), false);
    m_ISCollision = false;
    m_ISUse = false;
    m_LinkDefaultLineEffect = nullptr;
    m_LinkHitLineEffect = nullptr;
}

void GoalPathElement_Com::OnTriggerBegin(pf::Collider&) {
    SetPassed();
}

void GoalPathElement_Com::SetPassed() {
    if (m_ISCollision) return;
    Debug::Log("GoalPathElement_Com OnTriggerEnter : ", Object().Name());
    if (pf::Transform* hit = m_LinkHitLineEffect.Get()) hit->Object().SetActive(true);
    goalpath::RunPictureHit(ChildSpriteRenderer, m_AniColor, m_AniSize, m_AniSec);
    m_ISCollision = true;
}

void GoalPathElement_Com::Editor_SetGoalPath() {
    if (GoalPathDrawLine_Com* shape = Object().GetInParent<GoalPathDrawLine_Com>())
        shape->Editor_SetChildTransformList();
}
