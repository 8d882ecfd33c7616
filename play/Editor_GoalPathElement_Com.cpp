/*
 * Keeps the picture of a path point reusable: its starting colour and size are recorded once, put
 * back on each reset, and changed when a collider enters. The flags record whether the point is in
 * use and whether it was hit.
 */
#include "play/Editor_GoalPathElement_Com.h"

#include "foundation/ShortcutExtensions.h"
#include "platform/core/SceneObject.h"
#include "play/GoalPathDrawLine_Com.h"
#include "play/paths/GatePicture.h"

// The guard matters after a hit: reading the picture again would take the animated look for the
// initial one.
void Editor_GoalPathElement_Com::InitSetting() {
    if (m_ISInitSetting) return;
    m_ISInitSetting = true;
    m_InitColor = goalpath::PictureColor(ChildSpriteRenderer);
    m_InitSize = goalpath::PictureSize(ChildSpriteRenderer);
    m_AniSize = m_InitSize * m_AniSizeMulti;
}

void Editor_GoalPathElement_Com::SetResetPath() {
    InitSetting();
    goalpath::SetPicture(ChildSpriteRenderer, m_InitColor, m_InitSize);
    m_ISUse = true;
    m_ISCollision = false;
}

void Editor_GoalPathElement_Com::SetUnUse() {
    ShortcutExtensions::SetActiveSelf(&Object(), false);
    m_ISUse = false;
    m_ISCollision = false;
}

void Editor_GoalPathElement_Com::OnTriggerBegin(pf::Collider&) {
    goalpath::RunPictureHit(ChildSpriteRenderer, m_AniColor, m_AniSize, m_AniSec);
    m_ISCollision = true;
}

void Editor_GoalPathElement_Com::Editor_SetGoalPath() {
    if (GoalPathDrawLine_Com* shape = Object().GetInParent<GoalPathDrawLine_Com>())
        shape->Editor_SetChildTransformList();
}
