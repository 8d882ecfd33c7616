// A message dialog: a title, a message, up to three buttons of a button set
// and a hidden corner close button. Every way of closing reports the current
// result, Cancel unless a button set another: the back key, the corner button
// of the two-button sets and a countdown running out all give Cancel.
#pragma once

#include "platform/core/Handle.h"
#include "platform/core/RoutineRunner.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "ui/MessageBoxButtons.h"
#include "ui/ModalBox.h"

#include <array>
#include <functional>
#include <string>

namespace pf {
class Button;
class RectTransform;
class Routine;
} // namespace pf

class MessageBox : public ModalBox {
public:
    // Applied to every button label; returns its input unless a language hook is set.
    static inline std::function<std::string(const std::string&)> Localize = [](const std::string& s) {
        return s;
    };

    pf::Handle<pf::RectTransform> GuideButtonRect;
    pf::Handle<pf::Button> CloseXBTN;
    float MinHeight = 150.f;
    pf::Handle<pf::Button> OKButtonType;
    pf::Handle<pf::Button> CancelButtonType;
    pf::Handle<pf::Button> IgnorButtonType;
    DialogResult m_Result = DialogResult::Cancel;
    std::array<std::string, 7> m_BtnLabel{"Yes", "No", "OK", "Cancel", "Abort", "Retry", "Ignore"};
    pf::Vector2 BTNDefaultSize{131.f, 57.f};
    int m_MessageFontSize = 0;
    float m_MessageDefaultHeight = 0.f;
    pf::Rect m_DefaultRect;
    pf::RoutineId m_ShowCoroutine = 0;
    float m_ShowCoroutineSec = 0.f;

    void Show(const std::string& p_msg, const std::string& p_title, DialogCallFN p_callFN,
              MessageBoxButtons p_type, DialogResult p_defaultCloseEvent, bool p_ISClose);
    void SetButtonLabel(DialogResult p_type, const std::string& p_label);
    void StartCoroutineDialogBox(float p_Sec);
    void StopCoroutineDialogBox();
    void SetPosition(const pf::Vector2& p_pos);
    void SetSize(const pf::Vector2& p_size);

    void RegistBackEvent_MessageBox();
    void UnRegistBackEvent_MessageBox();
    void _On_CallBackEvent_MessageBox(int p_index);

    void Close() override;
    void DefaultCloseEvent() override;
    void IgnoreCallFNClose() override;
    void SetMessage(const std::string& p_msg, const std::string& p_title) override;

    void OnWake() override;

private:
    void SetupButtons(MessageBoxButtons p_type);
    void FitSize();
    void ShrinkAndDestroy();
    pf::Routine Countdown(float p_Sec);

    bool m_ISClosing = false;
};
