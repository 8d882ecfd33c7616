/*
 * Drives a dialog that closes itself after a countdown or stays until its holder closes it. Show
 * fills in the texts and either starts the Countdown routine or, while the object is inactive,
 * leaves a flag for OnStart to start it. Countdown ends in Close, which runs the callback, then
 * the layer's removal step, and then destroys the object.
 */
#include "ui/LoadingBox.h"

#include "platform/core/Engine.h"
#include "platform/core/Routine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

void LoadingBox::OnWake() {
    ModalBox::OnWake();
    if (const pf::RectTransform* rect = DialogRect.Get()) {
        m_DefaultRect = rect->GetRect();
        // The dialog's height without one line of message: a template 200 high with font size 25
        // leaves 175.
        m_MessageDefaultHeight = m_DefaultRect.height - static_cast<float>(m_MessageFontSize);
    }
}

void LoadingBox::OnStart() {
    if (!m_ISStartCoroutine) return;
    m_ISStartCoroutine = false;
    m_LoadinCoroutine = StartRoutine(Countdown());
}

void LoadingBox::Show(const std::string& p_msg, float p_loadingSec, bool p_isimg, LoadingCallFN p_callFN,
                      bool p_secFlag) {
    MaxLoadingSec = p_loadingSec;
    if (pf::Text* m = Message.Get()) m->SetText(p_msg);
    m_LoadingCallFN = std::move(p_callFN);
    // Fractions are dropped, so 3.9 counts 3 seconds and 0.5 counts none. A non-finite value must
    // not reach the int cast, which would be undefined.
    m_CountSecCount = std::isfinite(p_loadingSec) ? static_cast<int>(std::trunc(p_loadingSec)) : 0;
    m_SecTextFlag = p_secFlag;
    m_ISTimeOver = false;
    if (p_loadingSec > 0.f)
        StartCountdown();
    else if (pf::Text* s = SecText.Get())
        s->Object().SetActive(false);
    if (pf::SceneObject* img = WaitingBGImg.Get()) img->SetActive(p_isimg);
    if (pf::Text* m = Message.Get()) m->Object().SetActive(!p_isimg);
    if (pf::SceneObject* bg = MessageBG.Get()) bg->SetActive(!p_isimg);
}

void LoadingBox::StartCountdown() {
    if (!m_SecTextFlag)
        if (pf::Text* s = SecText.Get()) s->Object().SetActive(false);
    if (Object().ActiveInHierarchy()) {
        StopCountdown();
        m_LoadinCoroutine = StartRoutine(Countdown());
    } else {
        m_ISStartCoroutine = true;
    }
}

void LoadingBox::StopCountdown() {
    if (m_LoadinCoroutine) StopRoutine(m_LoadinCoroutine);
    m_LoadinCoroutine = 0;
}

pf::Routine LoadingBox::Countdown() {
    int n = m_CountSecCount;
    while (n > 0) {
        if (m_SecTextFlag)
            if (pf::Text* s = SecText.Get()) s->SetText(std::to_string(n));
        co_await pf::WaitSeconds{m_LoadingCoroutineSeconds};
        --n;
    }
    // Cleared first, because Close calls StopCountdown, which would otherwise stop the routine
    // that is running this code.
    m_LoadinCoroutine = 0;
    m_ISTimeOver = true;
    Close();
}

void LoadingBox::TimerSecOverCallFN() {
    // Taken out before the call, so a callback that closes the box again is not run twice.
    if (LoadingCallFN fn = std::exchange(m_LoadingCallFN, {}); fn.IsSet()) fn(this);
}

void LoadingBox::UpdateSecText(int p_val) {
    if (pf::Text* s = SecText.Get()) {
        s->Object().SetActive(true);
        s->SetText(std::to_string(p_val));
    }
}

void LoadingBox::UpdateResize() {
    pf::RectTransform* rect = DialogRect.Get();
    if (!rect) return;
    rect->SetSizeWithCurrentAnchors(pf::RectTransform::Axis::Horizontal, WidthSize);
    const float preferred = Message ? Message->PreferredHeight() : 0.f;
    rect->SetSizeWithCurrentAnchors(pf::RectTransform::Axis::Vertical,
                                    std::min(preferred, MaxHeightSize) + m_MessageDefaultHeight);
}

void LoadingBox::Close() {
    StopCountdown();
    TimerSecOverCallFN();
    RunRemovalOnce();
    GetEngine().Destroy(Object());
}

void LoadingBox::IgnoreCallFNClose() {
    StopCountdown();
    // Dropped without a call: a holder who closes this way gets no callback.
    m_LoadingCallFN = {};
    RunRemovalOnce();
    GetEngine().Destroy(Object());
}
