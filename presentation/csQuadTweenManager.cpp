/*
 * Cycles through a list of text objects, placing each at its own position and starting its rise
 * and fade. OnFrame starts a new pass only once the last has finished waiting.
 */
#include "presentation/csQuadTweenManager.h"

#include "platform/core/SceneObject.h"
#include "presentation/csFadeTextMesh.h"
#include "presentation/csTweenMoveUP.h"

#include <string>

void csQuadTweenManager::OnFrame() {
    if (Begin) BeginCor();
    // Handled after Begin, so End wins when both are set.
    if (End) EndCor();
    if (OnOffCor && m_PassDone) StartRoutine(Pass());
}

pf::Routine csQuadTweenManager::Pass() {
    m_PassDone = false;
    RandomTest();
    co_await pf::WaitSeconds{0.35f};
    m_PassDone = true;
}

void csQuadTweenManager::RandomTest() {
    score += 1;
    if (goQuad.empty()) return;
    if (curidx < 0 || curidx >= static_cast<int>(goQuad.size())) curidx = 0;
    pf::SceneObject* quad = goQuad[curidx].Get();
    curidx = (curidx + 1) % static_cast<int>(goQuad.size());
    if (!quad) return;
    quad->GetTransform().SetPosition(GetTransform().Position());
    quad->SetActive(true);
    csTweenMoveUP* rise = quad->Get<csTweenMoveUP>();
    if (!rise) return;
    csFadeTextMesh* fade = rise->csText.Get();
    if (fade) {
        // Colour and text must be set before fade->Run, which reads them when it starts.
        fade->coText = coPlus;
        fade->sText = "+" + std::to_string(score);
    }
    rise->Run();
    if (fade) fade->Run();
}
