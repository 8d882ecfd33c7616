// A blocking dialog without buttons: a message or a waiting picture, and an
// optional countdown of whole seconds after which it closes itself. Its holder
// may end it at any time with IgnoreCallFNClose. It pushes no back handler.
#pragma once

#include "platform/core/Delegate.h"
#include "platform/core/Handle.h"
#include "platform/core/RoutineRunner.h"
#include "platform/math/Rect.h"
#include "ui/ModalBox.h"

namespace pf {
class Image;
class Routine;
class SceneObject;
} // namespace pf

class LoadingBox : public ModalBox {
public:
    using LoadingCallFN = pf::Delegate<void(LoadingBox*)>;

    pf::Handle<pf::Image> LoadingPrograss;
    float MaxLoadingSec = 0.f;
    LoadingCallFN m_LoadingCallFN;
    pf::Handle<pf::Text> SecText;
    bool m_SecTextFlag = true;
    pf::Handle<pf::SceneObject> MessageBG;
    pf::Handle<pf::SceneObject> WaitingBGImg;
    bool m_ISTimeOver = false;
    bool m_ISStartCoroutine = false;
    pf::RoutineId m_LoadinCoroutine = 0;
    int m_CountSecCount = 0;
    float m_LoadingCoroutineSeconds = 1.f;
    int m_MessageFontSize = 25;
    float m_MessageDefaultHeight = 0.f;
    pf::Rect m_DefaultRect;

    bool ISTimeOver() const { return m_ISTimeOver; }

    void Show(const std::string& p_msg, float p_loadingSec, bool p_isimg, LoadingCallFN p_callFN,
              bool p_secFlag);
    void TimerSecOverCallFN();
    void UpdateSecText(int p_val);
    void UpdateResize();

    void Close() override;
    void DefaultCloseEvent() override { Close(); }
    void IgnoreCallFNClose() override;
    void SetMessage(const std::string&, const std::string&) override {}

    void OnWake() override;
    void OnStart() override;

private:
    void StartCountdown();
    void StopCountdown();
    pf::Routine Countdown();
};
