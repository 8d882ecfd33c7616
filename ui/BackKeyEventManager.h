// Turns the back key into one action: the newest handler that a screen pushed
// gets it; with none, the title opens the quit panel and anywhere else goes
// back to the title. Lives for the whole run (kept across scene loads).
// Handlers compare equal by (object, method), so a screen removes its own
// with a fresh delegate of the same method.
#pragma once

#include "foundation/Singleton_Mono_NotDestroy.h"
#include "platform/core/Delegate.h"
#include "ui/DialogResult.h"

#include <functional>
#include <vector>

class csUIControl;

class BackKeyEventManager : public Singleton_Mono_NotDestroy<BackKeyEventManager> {
public:
    using BackCallFN = pf::Delegate<void(int)>;

    const std::vector<BackCallFN>& BackEventList() const { return m_BackEventList; }
    bool ISBackKeyEvent() const { return m_ISBackKeyEvent; }
    void SetISBackKeyEvent(bool on) { m_ISBackKeyEvent = on; }

    void AddBackCallFN(const BackCallFN& p_backcallfn);
    bool ISSameCallBackFN(const BackCallFN& p_backcallfn) const;
    void RemoveBackCallFN(const BackCallFN& p_backcallfn);
    // The back action: the newest handler, or the title / quit rule.
    void LastCallBackFN();
    void QuitGameMessage();
    void SetBackEventCallBackFNNRemove(const BackCallFN& p_backcallfn);
    void ClearBackAllFN();
    void QuitMsgCallFN(DialogResult p_result);
    void QuitDirectApplication();

    // The back key went up this frame: runs the back action unless the key is
    // switched off, the success panel is tweening, the ball is in flight, or
    // a blocking loading box is up.
    void OnBackKeyUp();

    // Whether the back key was released this frame; the input module's back
    // key unless set.
    void SetBackKeySource(std::function<bool()> source) { m_BackKeyUpSource = std::move(source); }

    void OnFrame() override;

private:
    csUIControl* UIControl() const;

    std::function<bool()> m_BackKeyUpSource;
    std::vector<BackCallFN> m_BackEventList;
    bool m_ISBackKeyEvent = true;
};
