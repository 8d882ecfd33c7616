/*
 * Shows score numbers with a small ring of inactive text copies made at start. A number goes
 * through Prepare, which takes the next copy and sets its mode, colour and text, and then Show,
 * which places and activates it and runs its motion and fade. A single number is shown at once,
 * while a list prepares its copies immediately and delays each Show. The motion deactivates the
 * copy when it ends, leaving it ready for its next turn.
 */
#include "presentation/csBmTextTweener.h"

#include "foundation/csUtil.h"
#include "platform/core/Engine.h"
#include "platform/log/EngineLog.h"
#include "platform/render/TextMesh.h"
#include "platform/tween/TweenEngine.h"
#include "presentation/csBillboardQuardY.h"
#include "presentation/csBillboardQuardZ.h"
#include "presentation/csFadeTextMesh.h"
#include "presentation/csTweenMoveUP.h"
#include "presentation/csTweenMoveX.h"

#include <string>

namespace {

TextMotionBase* ActiveMotion(pf::SceneObject& copy, bool mode2D) {
    if (mode2D) return copy.Get<csTweenMoveX>();
    return copy.Get<csTweenMoveUP>();
}

template <class T> void Switch(pf::SceneObject& copy, bool on) {
    if (T* c = copy.Get<T>()) c->SetEnabled(on);
}

} // namespace

void csBmTextTweener::OnStart() {
    SpawnInit10WithCheck();
}

void csBmTextTweener::SpawnInit10WithCheck() {
    // Fills the ring with five copies, and only when it is empty, so a second call adds none.
    if (m_ListGo.empty()) SpawnInit(5);
}

void csBmTextTweener::SpawnInit(int count) {
    const pf::Vector3 at = GetTransform().Position() + Offset;
    for (int i = 0; i < count; ++i) {
        pf::SceneObject* copy = TextGo.Copy(GetEngine());
        if (!copy) return;
        copy->GetTransform().SetPositionAndRotation(at, pf::Quaternion::Identity());
        copy->SetName("Text(Spawn)" + std::to_string(i));
        m_ListGo.push_back(copy);
        copy->SetActive(false);
    }
}

pf::SceneObject* csBmTextTweener::Prepare(int score, bool resize) {
    if (m_ListGo.empty()) return nullptr;
    // Index is a public field, so its range is checked before use. With five copies, 4 is used and
    // then wraps to 0; it advances even past a copy that is gone, so the next call tries another
    // one.
    if (Index < 0 || Index >= static_cast<int>(m_ListGo.size())) Index = 0;
    pf::SceneObject* copy = m_ListGo[Index].Get();
    Index = (Index + 1) % static_cast<int>(m_ListGo.size());
    if (!copy) {
        pf::EngineLog::Warning("csBmTextTweener: a text copy is gone; the number is not shown");
        return nullptr;
    }
    // The size is reached through the slide's link to the fade, in either mode; 1.7 x 0.1551319
    // gives about 0.264.
    if (resize)
        if (csTweenMoveX* slide = copy->Get<csTweenMoveX>())
            if (csFadeTextMesh* fade = slide->csText.Get())
                if (pf::TextMesh* mesh = fade->txThis.Get())
                    mesh->SetCharacterSize(SeveralFold * m_DefaultFontSize);
    Switch<csBillboardQuardZ>(*copy, Mode2D);
    Switch<csTweenMoveX>(*copy, Mode2D);
    Switch<csBillboardQuardY>(*copy, !Mode2D);
    Switch<csTweenMoveUP>(*copy, !Mode2D);
    if (TextMotionBase* motion = ActiveMotion(*copy, Mode2D))
        if (csFadeTextMesh* fade = motion->csText.Get()) {
            fade->coText = score < 0 ? coMinus : coPlus;
            // A negative number brings its own sign; a positive one needs the plus added.
            fade->sText = score < 0 ? std::to_string(score) : "+" + std::to_string(score);
        }
    return copy;
}

void csBmTextTweener::Show(pf::SceneObject& copy, bool mode2D) {
    // The last run left the copy displaced, and Run moves from the present position, so it is put
    // back first.
    copy.GetTransform().SetPosition(GetTransform().Position() + Offset);
    copy.SetActive(true);
    if (TextMotionBase* motion = ActiveMotion(copy, mode2D)) {
        motion->Run();
        if (csFadeTextMesh* fade = motion->csText.Get()) fade->Run();
    }
}

void csBmTextTweener::RunBmText(int score) {
    if (score == 0) return;
    if (pf::SceneObject* copy = Prepare(score, true)) Show(*copy, Mode2D);
}

void csBmTextTweener::RunBmText(const std::vector<int>& scores) {
    auto& tweens = GetEngine().Module<pf::TweenEngine>();
    for (std::size_t i = 0; i < scores.size(); ++i) {
        // A zero still uses up its slot in time: {3, 0, -2} shows +3 at 0 s and -2 at 0.8 s.
        if (scores[i] == 0) continue;
        pf::SceneObject* copy = Prepare(scores[i], false);
        if (!copy) continue;
        // A handle, because the copy can be destroyed during the delay.
        pf::Handle<pf::SceneObject> later = copy;
        const bool mode2D = Mode2D; // the motion switched on now is the one to run
        tweens.DelayedCall(
            static_cast<float>(i) * 0.4f,
            [this, later, mode2D] {
                if (pf::SceneObject* c = later.Get()) Show(*c, mode2D);
            },
            pf::TweenTarget::Of(*this));
    }
}

void csBmTextTweener::RandValue() {
    RunBmText(std::vector<int>{GetEngine().Rand().Range(-12, 0)});
}

void csBmTextTweener::OnFrame() {
    if (bRun) RunBmText(GetEngine().Rand().Range(-10, 10));
}

void csBmTextTweener::OnDestroyed() {
    csUtil::RemoveListByCount(m_ListGo, 0);
}
