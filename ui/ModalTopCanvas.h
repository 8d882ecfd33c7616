// The dialog service: three layers of dialogs (default, BG with its dimmer, top
// with its dimmer), each a list whose newest dialog alone is shown. Its static
// factories copy a layer's template, fill it and return the dialog; the
// caller's callback gets the result when it closes.
#pragma once

#include "foundation/Singleton_Mono.h"
#include "platform/core/Handle.h"
#include "platform/core/Template.h"
#include "platform/tween/Ease.h"
#include "ui/DialogResult.h"
#include "ui/LoadingBox.h"
#include "ui/MessageBox.h"

#include <optional>
#include <string>
#include <vector>

namespace pf {
// Forward declarations are enough for the handles and pointers declared in this class; only the
// template body at the end needs SceneObject complete, hence the late includes.
class Button;
class RectTransform;
class SceneObject;
} // namespace pf

// Each layer has its own list and parent, and the BG and top layers also have a dimmer button. The
// private helpers take a Layer value, so one set of steps can serve all three layers. The
// factories are static, so they can be called without holding the instance.
class ModalTopCanvas : public Singleton_Mono<ModalTopCanvas> {
public:
    using BoxList = std::vector<pf::Handle<ModalBox>>;

    pf::Template ModalMessageBox;
    pf::Handle<pf::RectTransform> ParentMessageBox;
    pf::Template DefaultMessageBox;
    pf::Handle<pf::RectTransform> ParentDefaultMessageBox;
    // Elements are handles to the ModalBox base, so one list can hold different kinds of dialog.
    // Read a handle through Get() and test the result before using it.
    BoxList m_DefaultModalBox;
    pf::Template BGModalMessageBox;
    pf::Handle<pf::RectTransform> ParentBGMessageBox;
    BoxList m_BGMessageModalBox;
    pf::Handle<pf::Button> MessageBGDimmerBTN;
    pf::Template TopModalMessageBox;
    // A loading box has a template of its own but no parent or list of its own; it stands in the
    // top layer.
    pf::Template LoadingModalBox;
    pf::Handle<pf::RectTransform> ParentTopMessageBox;
    BoxList m_TopModalBoxList;
    pf::Handle<pf::Button> TopDimmerBTN;
    bool m_ISStartTopDimmerBTN = false;

    // Static but not const: there is one value for the whole program, and a write changes it for
    // every later reader.
    static inline float DurationSec = 0.3f;
    static inline float ScaleSize = 0.3f;
    static inline float HideScaleSize = 0.05f;
    static inline pf::Ease Easetype = pf::Ease::OutExpo;

    // --- factories ---
    static MessageBox* OKMessageBoxShow(const std::string& p_msg, const std::string& p_title,
                                        DialogCallFN p_callFN, const std::string& p_ok);
    static MessageBox* OkCancelMessageBoxShow(const std::string& p_msg, const std::string& p_title,
                                              DialogCallFN p_callFN, const std::string& p_ok,
                                              const std::string& p_cancel);
    // Takes a button set where the neighbouring factories take the button captions.
    static MessageBox* MessageBoxShow(const std::string& p_msg, const std::string& p_title,
                                      DialogCallFN p_callFN, MessageBoxButtons p_type);
    static MessageBox* OkCancelBGMessageBoxShow(const std::string& p_msg, const std::string& p_title,
                                                DialogCallFN p_callFN, const std::string& p_ok,
                                                const std::string& p_cancel);
    static MessageBox* OKBGMessageBoxShow(const std::string& p_msg, const std::string& p_title,
                                          DialogCallFN p_callFN, const std::string& p_ok);
    // The id marks the dialog so that it can be asked for later through ISBGMessageBoxInstance.
    static MessageBox* OKBGMessageBoxInstanceShow(const std::string& p_msg, int p_instanceid,
                                                  const std::string& p_title, DialogCallFN p_callFN,
                                                  const std::string& p_ok);
    static MessageBox* BGMessageBoxTimerShow(const std::string& p_msg, float p_durationsec,
                                             const std::string& p_title, DialogCallFN p_callFN,
                                             const std::string& p_ok);
    static MessageBox* BGMessageBoxTimerInstanceShow(const std::string& p_msg, int p_instanceid,
                                                     float p_durationsec, const std::string& p_title,
                                                     DialogCallFN p_callFN, const std::string& p_ok);
    static MessageBox* OKTopMessageBoxShow(const std::string& p_msg, const std::string& p_title,
                                           DialogCallFN p_callFN, const std::string& p_ok);
    static MessageBox* OKCancelTopMessageBoxShow(const std::string& p_msg, const std::string& p_title,
                                                 DialogCallFN p_callFN, const std::string& p_ok,
                                                 const std::string& p_cancel);
    static MessageBox* TopQuitGameMessageBoxShow(const std::string& p_msg, const std::string& p_title,
                                                 DialogCallFN p_callFN, const std::string& p_ok,
                                                 const std::string& p_cancel);
    static LoadingBox* TopLoadingBox(const std::string& p_msg, float p_loadingSec, bool p_isimg,
                                     LoadingBox::LoadingCallFN p_callFN, bool p_secFlag);
    // Takes no duration and no p_secFlag, unlike TopLoadingBox.
    static LoadingBox* TopLoadingBoxInfinity(const std::string& p_msg, bool p_isimg,
                                             LoadingBox::LoadingCallFN p_callFN);

    // --- layers ---
    void AddMessageBox(ModalBox* p_box);
    void AddBGMessageBox(ModalBox* p_box);
    void AddTopMessageBox(ModalBox* p_box);
    // The three CallRemove methods mirror the three Add methods. The layers keep separate lists,
    // so take a box out through the method of the layer it was added to.
    void CallRemoveMessageBox(ModalBox* p_box);
    void CallRemoveBGMessageBox(ModalBox* p_box);
    void CallRemoveTopMessageBox(ModalBox* p_box);
    bool ISBGMessageBoxInstance(int p_instance) const;
    // Whether a loading box stands in the top layer (the back key waits for it).
    bool ISBlockingLoadingBox() const;

    void RemoveMessageBox(ModalBox* p_box);
    // Overloaded with the version taking a DialogResult, so the method's bare name is ambiguous
    // when binding it as a callback; the target type or a cast must pick one.
    void CloseMessageBox(ModalBox* p_box);
    // The quit dialog's default callback: OK quits the application.
    void CloseMessageBox(DialogResult p_dlg);
    void OnTest_ModalBox(int p_type);

    // Copies a template and returns its component of type T (nothing, and an
    // error line, when the template is empty or lacks one).
    template <class T> T* RTTIInstantituLoadingBox(const pf::Template& p_gameobj);

    void OnWake() override;

private:
    enum class Layer { Default, BG, Top };
    static MessageBox* CopyMessageBox(Layer layer, const pf::Template& t);
    // An empty timerSec means no timer, which the optional keeps distinct from a timer of zero
    // seconds.
    static MessageBox* Finish(Layer layer, MessageBox* box, bool popIn, std::optional<float> timerSec,
                              int instanceId);
    // Returns a reference, so changes reach the layer's own member list. It is not const, so a
    // const method such as ISBGMessageBoxInstance cannot call it.
    BoxList& ListOf(Layer layer);
    pf::RectTransform* ParentOf(Layer layer) const;
    void Add(Layer layer, ModalBox* box);
    void Remove(Layer layer, ModalBox* box);
    // Static and given only a list, so it cannot tell which layer it works on; the dimmers are
    // left to UpdateDimmers.
    static void ShowOnlyNewest(BoxList& list);
    void UpdateDimmers(Layer layer, bool added);
};

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

// Defined in the header so that any including file can instantiate it for its own T. Callers must
// test the result for null.
template <class T> T* ModalTopCanvas::RTTIInstantituLoadingBox(const pf::Template& p_gameobj) {
    // An unset template is never copied; it gives a null copy and ends in the same error branch as
    // a copy that lacks a T.
    pf::SceneObject* copy = p_gameobj.IsSet() ? p_gameobj.Copy(GetEngine()) : nullptr;
    T* component = copy ? copy->Get<T>() : nullptr;
    if (!component) {
        Debug::LogError(" RTTIInstantiateComponent null data : ");
        // A copy without a T would stay in the scene with no caller holding it, so it is destroyed
        // here. The test is needed because an unset template also gets here, with no copy.
        if (copy) GetEngine().Destroy(*copy);
    }
    return component;
}
