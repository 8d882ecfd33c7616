/*
 * Fills a copied dialog, wires its buttons and closes it with a result. Show registers the back
 * key, sets texts, buttons and default result, and then sizes the dialog. A button stores its
 * result in m_Result and calls Close; the back key and the countdown end there too. Close
 * unregisters the back key, hands m_Result to the callback, runs the layer's removal step and lets
 * the dialog shrink before it is destroyed. Labels have to be set before Show, which copies them
 * onto the buttons.
 */
#include "ui/MessageBox.h"

#include "foundation/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Routine.h"
#include "platform/text/CompositeFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/BackKeyEventManager.h"
#include "ui/ModalTopCanvas.h"
#include "ui/PanelEventAniManager_Com.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The first label on the button's object or, depth first, among its active children.
pf::Text* LabelOf(pf::Button* button) {
    return button ? button->Object().GetInChildren<pf::Text>() : nullptr;
}

// What one button slot gets from a button set: visibility, reported result and x position.
struct ButtonPlan {
    bool shown = false;
    DialogResult result = DialogResult::Cancel;
    float x = 0.f;
};

} // namespace

void MessageBox::OnWake() {
    ModalBox::OnWake();
    const pf::Text* message = Message.Get();
    m_MessageFontSize = message ? message->FontSize() : 0;
    if (const pf::RectTransform* rect = DialogRect.Get()) {
        m_DefaultRect = rect->GetRect();
        // Height of everything except one line of message, added back later by FitSize: 200 with
        // font size 25 leaves 175.
        m_MessageDefaultHeight = m_DefaultRect.height - static_cast<float>(m_MessageFontSize);
    }
}

void MessageBox::SetButtonLabel(DialogResult p_type, const std::string& p_label) {
    const auto i = static_cast<std::size_t>(p_type);
    if (i < m_BtnLabel.size()) m_BtnLabel[i] = p_label;
}

void MessageBox::SetMessage(const std::string& p_msg, const std::string& p_title) {
    ModalBox::SetMessage(p_msg, p_title);
}

void MessageBox::Show(const std::string& p_msg, const std::string& p_title, DialogCallFN p_callFN,
                      MessageBoxButtons p_type, DialogResult p_defaultCloseEvent, bool p_ISClose) {
    RegistBackEvent_MessageBox();
    if (!Object().ActiveSelf()) Object().SetActive(true);
    m_FinishCallFN = std::move(p_callFN);
    SetMessage(p_msg, p_title);
    SetupButtons(p_type);
    // Reported when the dialog closes without a button or the back key having set a result.
    m_Result = p_defaultCloseEvent;
    FitSize();
    if (pf::Button* x = CloseXBTN.Get()) x->Object().SetActive(p_ISClose);
}

void MessageBox::SetupButtons(MessageBoxButtons p_type) {
    // The slots are the OK, Cancel and Ignore buttons in that order, whatever result each carries:
    // for AbortRetryIgnore the OK button reports Retry at x 125 and the Cancel button Abort at
    // -125.
    std::array<ButtonPlan, 3> plans;
    DialogResult corner = DialogResult::Cancel;
    switch (p_type) {
    case MessageBoxButtons::OK:
        plans = {ButtonPlan{true, DialogResult::OK, 0.f}, ButtonPlan{}, ButtonPlan{}};
        corner = DialogResult::OK;
        break;
    case MessageBoxButtons::OKCancel:
        plans = {ButtonPlan{true, DialogResult::OK, 90.f}, ButtonPlan{true, DialogResult::Cancel, -90.f},
                 ButtonPlan{}};
        break;
    case MessageBoxButtons::YesNo:
        plans = {ButtonPlan{true, DialogResult::Yes, 90.f}, ButtonPlan{true, DialogResult::No, -90.f},
                 ButtonPlan{}};
        corner = DialogResult::No;
        break;
    case MessageBoxButtons::YesNoCancel:
        plans = {ButtonPlan{true, DialogResult::Yes, 125.f}, ButtonPlan{true, DialogResult::Cancel, -125.f},
                 ButtonPlan{true, DialogResult::No, 0.f}};
        break;
    case MessageBoxButtons::RetryCancel:
        plans = {ButtonPlan{true, DialogResult::Retry, 90.f}, ButtonPlan{true, DialogResult::Cancel, -90.f},
                 ButtonPlan{}};
        break;
    case MessageBoxButtons::AbortRetryIgnore:
        plans = {ButtonPlan{true, DialogResult::Retry, 125.f}, ButtonPlan{true, DialogResult::Abort, -125.f},
                 ButtonPlan{true, DialogResult::Ignore, 0.f}};
        corner = DialogResult::Ignore;
        break;
    default:
        return; // an unknown set leaves the buttons as the template has them
    }
    const std::array<pf::Button*, 3> buttons{OKButtonType.Get(), CancelButtonType.Get(),
                                             IgnorButtonType.Get()};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        pf::Button* button = buttons[i];
        if (!button) continue;
        const ButtonPlan& plan = plans[i];
        button->Object().SetActive(plan.shown);
        if (!plan.shown) continue;
        // m_BtnLabel is indexed by the result's value, so its order must match DialogResult.
        if (pf::Text* label = LabelOf(button))
            label->SetText(Localize(m_BtnLabel[static_cast<std::size_t>(plan.result)]));
        if (auto* rect = dynamic_cast<pf::RectTransform*>(&button->GetTransform())) {
            rect->SetSizeWithCurrentAnchors(pf::RectTransform::Axis::Horizontal, BTNDefaultSize.x);
            rect->SetSizeWithCurrentAnchors(pf::RectTransform::Axis::Vertical, BTNDefaultSize.y);
            rect->SetAnchoredPosition({plan.x, rect->AnchoredPosition().y});
        }
        const DialogResult result = plan.result;
        // The result is captured by value, since the plans are gone when the click comes. Handlers
        // add up, so Show is meant to run once per box.
        button->OnClick() += pf::Delegate<void()>::Lambda(this, [this, result] {
            m_Result = result;
            Close();
        });
    }
    if (pf::Button* x = CloseXBTN.Get()) {
        x->OnClick() += pf::Delegate<void()>::Lambda(this, [this, corner] {
            m_Result = corner;
            Close();
        });
    }
}

void MessageBox::FitSize() {
    pf::RectTransform* rect = DialogRect.Get();
    if (!rect) return;
    // The width comes first, as the message's preferred height can depend on it.
    rect->SetSizeWithCurrentAnchors(pf::RectTransform::Axis::Horizontal, WidthSize);
    const float preferred = Message ? Message->PreferredHeight() : 0.f;
    // MaxHeightSize caps the message, not the dialog: with a fixed part of 175, a message of 80
    // gives 255 and one of 600 gives 450 + 175 = 625.
    rect->SetSizeWithCurrentAnchors(pf::RectTransform::Axis::Vertical,
                                    std::min(preferred, MaxHeightSize) + m_MessageDefaultHeight);
}

void MessageBox::SetPosition(const pf::Vector2& p_pos) {
    if (pf::RectTransform* rect = DialogRect.Get()) rect->SetAnchoredPosition(p_pos);
}

void MessageBox::SetSize(const pf::Vector2& p_size) {
    // The height in p_size is not used; FitSize derives it from the message.
    WidthSize = p_size.x;
    FitSize();
}

void MessageBox::RegistBackEvent_MessageBox() {
    if (BackKeyEventManager* back = BackKeyEventManager::GetI())
        back->AddBackCallFN(
            BackKeyEventManager::BackCallFN::Bind(this, &MessageBox::_On_CallBackEvent_MessageBox));
}

void MessageBox::UnRegistBackEvent_MessageBox() {
    if (BackKeyEventManager* back = BackKeyEventManager::GetI())
        back->RemoveBackCallFN(
            BackKeyEventManager::BackCallFN::Bind(this, &MessageBox::_On_CallBackEvent_MessageBox));
}

void MessageBox::_On_CallBackEvent_MessageBox(int) {
    // Replaces the default result given to Show, so the back key reports Cancel.
    m_Result = DialogResult::Cancel;
    DefaultCloseEvent();
}

void MessageBox::StartCoroutineDialogBox(float p_Sec) {
    StopCoroutineDialogBox();
    m_ShowCoroutineSec = p_Sec;
    m_ShowCoroutine = StartRoutine(Countdown(p_Sec));
}

void MessageBox::StopCoroutineDialogBox() {
    if (m_ShowCoroutine) StopRoutine(m_ShowCoroutine);
    m_ShowCoroutine = 0;
}

pf::Routine MessageBox::Countdown(float p_Sec) {
    const std::string label = m_BtnLabel[static_cast<std::size_t>(DialogResult::OK)];
    // A span of 3.8 shows 3, 2, 1 behind the label and closes after three seconds; below 1 the
    // loop is skipped.
    int n = std::isfinite(p_Sec) ? static_cast<int>(std::trunc(p_Sec)) : 0;
    pf::Text* text = LabelOf(OKButtonType.Get());
    if (!text) {
        Debug::LogError(" OKButton Label Null Data : ");
        co_await pf::WaitSeconds{p_Sec};
    } else {
        while (n > 0) {
            text->SetText(pf::FormatComposite("{0}({1})", {label, n}));
            co_await pf::WaitSeconds{1.f};
            --n;
        }
    }
    // Cleared before Close, so a callback that stops the countdown does not stop the routine it
    // runs in.
    m_ShowCoroutine = 0;
    Close();
}

void MessageBox::ShrinkAndDestroy() {
    // The buttons still exist while the dialog shrinks, so a second click can call Close again;
    // the flag keeps it to one shrink and one destroy.
    if (m_ISClosing) return;
    m_ISClosing = true;
    if (ModalTopCanvas::DurationSec > 0.01f)
        if (PanelEventAniManager_Com* ani = PanelEventAniManager_Com::GetI())
            ani->SetScaleAnimation(&GetTransform(), 1.f, ModalTopCanvas::HideScaleSize,
                                   ModalTopCanvas::DurationSec, nullptr, ModalTopCanvas::Easetype, true);
    // Real time, so a dialog answered while the game is paused still goes away.
    GetEngine().Invokes().InvokeRealtime(this, ModalTopCanvas::DurationSec,
                                         [this] { GetEngine().Destroy(Object()); });
}

void MessageBox::Close() {
    UnRegistBackEvent_MessageBox();
    // Moved out first, so a repeated Close reports nothing. The box is still in its layer's list
    // here, and a dialog the callback opens in that layer is added after it.
    if (DialogCallFN fn = std::exchange(m_FinishCallFN, {}); fn.IsSet()) fn(m_Result);
    RunRemovalOnce();
    ShrinkAndDestroy();
}

void MessageBox::DefaultCloseEvent() {
    StopCoroutineDialogBox();
    Close();
}

void MessageBox::IgnoreCallFNClose() {
    UnRegistBackEvent_MessageBox();
    StopCoroutineDialogBox();
    // Dropped without a call, so the holder hears no result.
    m_FinishCallFN = {};
    RunRemovalOnce();
    ShrinkAndDestroy();
}
