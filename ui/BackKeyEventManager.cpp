/*
 * Keeps a stack of back handlers and routes a released back key to the newest. OnFrame polls the
 * key, OnBackKeyUp applies the conditions that block it, and LastCallBackFN picks the handler or
 * falls back to the screen-flow controller. Running a handler does not take it off the stack: the
 * screen that added it must remove it, or the next press reaches it again.
 */
#include "ui/BackKeyEventManager.h"

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "ui/ModalTopCanvas.h"
#include "ui/csUIControl.h"

#include <algorithm>

csUIControl* BackKeyEventManager::UIControl() const {
    // The screen-flow controller of the loaded scene (the hub's `ui`).
    return GetEngine().Find<csUIControl>();
}

bool BackKeyEventManager::ISSameCallBackFN(const BackCallFN& p_backcallfn) const {
    return std::find(m_BackEventList.begin(), m_BackEventList.end(), p_backcallfn) != m_BackEventList.end();
}

// An unset handler is ignored. One already listed is refused and keeps its old place, so adding it
// again does not make it the newest.
void BackKeyEventManager::AddBackCallFN(const BackCallFN& p_backcallfn) {
    if (!p_backcallfn.IsSet()) return;
    if (ISSameCallBackFN(p_backcallfn)) {
        Debug::LogError("Same Back FN : ");
        return;
    }
    m_BackEventList.push_back(p_backcallfn);
}

void BackKeyEventManager::RemoveBackCallFN(const BackCallFN& p_backcallfn) {
    auto it = std::find(m_BackEventList.begin(), m_BackEventList.end(), p_backcallfn);
    if (it != m_BackEventList.end()) m_BackEventList.erase(it);
}

void BackKeyEventManager::OnFrame() {
    bool up = false;
    // A source set from outside replaces the input module entirely; with neither present the key
    // counts as not released.
    if (m_BackKeyUpSource)
        up = m_BackKeyUpSource();
    else if (const pf::Input* input = GetEngine().FindModule<pf::Input>())
        up = input->KeyUp(pf::Key::Back);
    if (up) OnBackKeyUp();
}

void BackKeyEventManager::OnBackKeyUp() {
    if (!m_ISBackKeyEvent) return;
    if (csUIControl* ui = UIControl()) {
        // The hooks are optional, and an unset one does not block the key.
        if (ui->hooks.isSuccessPanelTweening && ui->hooks.isSuccessPanelTweening()) return;
        if (ui->hooks.isBallInFlight && ui->hooks.isBallInFlight()) return;
    }
    // A blocking loading box (a saved game opening) takes no back key at all,
    // so the screen below cannot be closed while it waits.
    if (ModalTopCanvas* modal = ModalTopCanvas::GetI(); modal && modal->ISBlockingLoadingBox()) return;
    LastCallBackFN();
}

void BackKeyEventManager::LastCallBackFN() {
    // A handler whose screen was destroyed without removing it can never run;
    // it must not swallow the key for the screens below it.
    std::erase_if(m_BackEventList, [](const BackCallFN& fn) { return !fn.IsAlive(); });
    if (m_BackEventList.empty()) {
        csUIControl* ui = UIControl();
        if (!ui) return;
        if (ui->isActiveStartPanel())
            QuitGameMessage();
        else
            ui->OnClickBackTitle();
        return;
    }
    // Called through a copy, because a handler may remove itself from the list while it runs.
    const BackCallFN last = m_BackEventList.back();
    // The argument is the number of live handlers, so the newest of three receives 3.
    last(static_cast<int>(m_BackEventList.size()));
}

void BackKeyEventManager::QuitGameMessage() {
    if (csUIControl* ui = UIControl()) ui->SetChangeQuitPanel();
}

void BackKeyEventManager::SetBackEventCallBackFNNRemove(const BackCallFN& p_backcallfn) {
    auto it = std::find(m_BackEventList.begin(), m_BackEventList.end(), p_backcallfn);
    if (it == m_BackEventList.end()) return;
    const int index = static_cast<int>(it - m_BackEventList.begin());
    // Copied before the call, since the handler may change the list and invalidate the iterator.
    // The removal then searches again by value and does nothing if the handler has already removed
    // itself.
    const BackCallFN fn = *it;
    fn(index);
    RemoveBackCallFN(fn);
}

void BackKeyEventManager::ClearBackAllFN() {
    m_BackEventList.clear();
}

void BackKeyEventManager::QuitMsgCallFN(DialogResult p_result) {
    if (p_result == DialogResult::OK) QuitDirectApplication();
}

void BackKeyEventManager::QuitDirectApplication() {
    GetEngine().RequestQuit();
}
