/*
 * Runs three stacks of dialogs, Default, BG and Top, each with its own parent and list, and shows
 * the newest box of a stack. A message box factory copies a template, sets the labels it was
 * given, calls Show and passes the box to Finish, which parents it, hooks up its removal step and
 * adds it to its list. When the box closes, that step calls Remove, which brings back the box
 * below. The dimmers of BG and Top follow whether their lists are empty. Factories return null
 * when there is no canvas or the copy fails.
 */
#include "ui/ModalTopCanvas.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/log/EngineLog.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "ui/PanelEventAniManager_Com.h"

#include <algorithm>

void ModalTopCanvas::OnWake() {
    // Adding a top dialog sets the flag, so if that happened before this canvas wakes, the dimmer
    // stays on.
    if (!m_ISStartTopDimmerBTN)
        if (pf::Button* dimmer = TopDimmerBTN.Get()) dimmer->Object().SetActive(false);
}

// Values other than Default and BG fall to the Top list. ParentOf must choose in step, or a box
// would sit under one layer and be listed in another.
ModalTopCanvas::BoxList& ModalTopCanvas::ListOf(Layer layer) {
    switch (layer) {
    case Layer::Default:
        return m_DefaultModalBox;
    case Layer::BG:
        return m_BGMessageModalBox;
    default:
        return m_TopModalBoxList;
    }
}

pf::RectTransform* ModalTopCanvas::ParentOf(Layer layer) const {
    switch (layer) {
    case Layer::Default:
        return ParentDefaultMessageBox.Get();
    case Layer::BG:
        return ParentBGMessageBox.Get();
    default:
        return ParentTopMessageBox.Get();
    }
}

void ModalTopCanvas::ShowOnlyNewest(BoxList& list) {
    // Dead handles have to go first, as the loop dereferences each entry. With three boxes left, i
    // + 1 == 3 holds for index 2 alone, so the two older ones are hidden but keep their place.
    std::erase_if(list, [](const pf::Handle<ModalBox>& h) { return !h; });
    for (std::size_t i = 0; i < list.size(); ++i)
        list[i]->Object().SetActive(i + 1 == list.size());
}

// The list must be up to date before this call, since its emptiness decides the dimmer. The
// Default layer has no dimmer here.
void ModalTopCanvas::UpdateDimmers(Layer layer, bool added) {
    if (layer == Layer::BG) {
        if (pf::Button* dimmer = MessageBGDimmerBTN.Get())
            dimmer->Object().SetActive(!m_BGMessageModalBox.empty());
    } else if (layer == Layer::Top) {
        m_ISStartTopDimmerBTN = added;
        if (pf::Button* dimmer = TopDimmerBTN.Get()) dimmer->Object().SetActive(!m_TopModalBoxList.empty());
    }
}

void ModalTopCanvas::Add(Layer layer, ModalBox* box) {
    if (!box) return;
    BoxList& list = ListOf(layer);
    list.emplace_back(box);
    // A box destroyed without its removal step leaves an empty handle, which would make the list
    // count as occupied.
    std::erase_if(list, [](const pf::Handle<ModalBox>& h) { return !h; });
    UpdateDimmers(layer, true);
    ShowOnlyNewest(list);
}

void ModalTopCanvas::Remove(Layer layer, ModalBox* box) {
    BoxList& list = ListOf(layer);
    // The box leaves the list before ShowOnlyNewest runs, so it is not hidden by it and a message
    // box can still play its shrink.
    std::erase_if(list, [box](const pf::Handle<ModalBox>& h) { return !h || h.Get() == box; });
    ShowOnlyNewest(list);
    UpdateDimmers(layer, false);
}

void ModalTopCanvas::AddMessageBox(ModalBox* p_box) {
    Add(Layer::Default, p_box);
}
void ModalTopCanvas::AddBGMessageBox(ModalBox* p_box) {
    Add(Layer::BG, p_box);
}
void ModalTopCanvas::AddTopMessageBox(ModalBox* p_box) {
    Add(Layer::Top, p_box);
}
void ModalTopCanvas::CallRemoveMessageBox(ModalBox* p_box) {
    Remove(Layer::Default, p_box);
}
void ModalTopCanvas::CallRemoveBGMessageBox(ModalBox* p_box) {
    Remove(Layer::BG, p_box);
}
void ModalTopCanvas::CallRemoveTopMessageBox(ModalBox* p_box) {
    Remove(Layer::Top, p_box);
}

bool ModalTopCanvas::ISBGMessageBoxInstance(int p_instance) const {
    // Boxes without an id carry -1, so a negative number must not match them.
    if (p_instance < 0) return false;
    return std::any_of(m_BGMessageModalBox.begin(), m_BGMessageModalBox.end(),
                       [p_instance](const auto& h) { return h && h->CurrentBoxInstancID() == p_instance; });
}

bool ModalTopCanvas::ISBlockingLoadingBox() const {
    // Hidden entries count too: a loading box under a newer top dialog still blocks.
    return std::any_of(m_TopModalBoxList.begin(), m_TopModalBoxList.end(),
                       [](const auto& h) { return h && dynamic_cast<const LoadingBox*>(h.Get()); });
}

void ModalTopCanvas::RemoveMessageBox(ModalBox* p_box) {
    if (p_box) p_box->DefaultCloseEvent();
}

void ModalTopCanvas::CloseMessageBox(ModalBox* p_box) {
    if (p_box) p_box->DefaultCloseEvent();
}

void ModalTopCanvas::CloseMessageBox(DialogResult p_dlg) {
    // Other results do nothing here. TopQuitGameMessageBoxShow uses this as its callback when none
    // is given.
    if (p_dlg == DialogResult::OK) GetEngine().RequestQuit();
}

void ModalTopCanvas::OnTest_ModalBox(int p_type) {
    if (p_type == 0)
        OKTopMessageBoxShow("Test", "Title Top", {}, "OK");
    else if (p_type == 1)
        OKBGMessageBoxShow("Test", "Title Top", {}, "OK");
    else if (p_type == 2)
        OKMessageBoxShow("Test", "Title Top", {}, "OK");
}

// ---------------------------------------------------------------- factories

MessageBox* ModalTopCanvas::CopyMessageBox(Layer layer, const pf::Template& t) {
    ModalTopCanvas* self = GetI();
    if (!self) return nullptr;
    pf::SceneObject* copy = t.Copy(self->GetEngine());
    if (!copy) return nullptr;
    MessageBox* box = copy->Get<MessageBox>();
    if (!box) {
        pf::EngineLog::Error("Dialog template " + t.name + " has no message box");
        // The copy already exists in the scene, so it is destroyed rather than left behind without
        // a dialog.
        self->GetEngine().Destroy(*copy);
        return nullptr;
    }
    if (!copy->ActiveSelf()) copy->SetActive(true);
    (void)layer;
    return box;
}

// Steps after Show: under the layer's parent, the id, the removal step, the
// add step, the pop-in, and last the countdown, so a countdown that ends at
// once (under a second) finds the dialog registered and removes it cleanly.
MessageBox* ModalTopCanvas::Finish(Layer layer, MessageBox* box, bool popIn, std::optional<float> timerSec,
                                   int instanceId) {
    ModalTopCanvas* self = GetI();
    if (!self || !box) return box;
    box->GetTransform().SetParent(self->ParentOf(layer), false);
    if (instanceId >= 0) box->SetBoxInstanceID(instanceId);
    // The closure holds a handle, so a dialog that closes after the canvas is gone skips Remove
    // instead of calling a dead object.
    pf::Handle<ModalTopCanvas> owner(self);
    box->DestroyCallFN([owner, layer](ModalBox* b) {
        if (ModalTopCanvas* s = owner.Get()) s->Remove(layer, b);
    });
    self->Add(layer, box);
    if (popIn)
        if (PanelEventAniManager_Com* ani = PanelEventAniManager_Com::GetI())
            ani->SetScaleAnimation(&box->GetTransform(), ScaleSize, 1.f, DurationSec, nullptr, Easetype,
                                   true);
    if (timerSec) box->StartCoroutineDialogBox(*timerSec);
    return box;
}

namespace {
// Labels go in between copy and Show, because SetupButtons reads them during Show. A null box
// passes through, so a factory needs one check for a failed copy; a null cancel keeps the
// template's text.
MessageBox* Labelled(MessageBox* box, const std::string& ok, const std::string* cancel) {
    if (!box) return nullptr;
    box->SetButtonLabel(DialogResult::OK, ok);
    if (cancel) box->SetButtonLabel(DialogResult::Cancel, *cancel);
    return box;
}
} // namespace

// The pattern of the message box factories: copy, label, Show, Finish. On a null return p_callFN
// has not been called. The Cancel given to Show is the result of a close without a button, such as
// DefaultCloseEvent; the OK button reports OK.
MessageBox* ModalTopCanvas::OKMessageBoxShow(const std::string& p_msg, const std::string& p_title,
                                             DialogCallFN p_callFN, const std::string& p_ok) {
    ModalTopCanvas* self = GetI();
    MessageBox* box =
        self ? Labelled(CopyMessageBox(Layer::Default, self->DefaultMessageBox), p_ok, nullptr) : nullptr;
    if (!box) return nullptr;
    box->Show(p_msg, p_title, std::move(p_callFN), MessageBoxButtons::OK, DialogResult::Cancel, false);
    return Finish(Layer::Default, box, true, std::nullopt, -1);
}

MessageBox* ModalTopCanvas::OkCancelMessageBoxShow(const std::string& p_msg, const std::string& p_title,
                                                   DialogCallFN p_callFN, const std::string& p_ok,
                                                   const std::string& p_cancel) {
    ModalTopCanvas* self = GetI();
    MessageBox* box =
        self ? Labelled(CopyMessageBox(Layer::Default, self->DefaultMessageBox), p_ok, &p_cancel) : nullptr;
    if (!box) return nullptr;
    box->Show(p_msg, p_title, std::move(p_callFN), MessageBoxButtons::OKCancel, DialogResult::Cancel, false);
    return Finish(Layer::Default, box, true, std::nullopt, -1);
}

// The labels stay as the template has them, so this one suits sets such as YesNo, whose texts the
// other factories do not take. It opens without the pop-in.
MessageBox* ModalTopCanvas::MessageBoxShow(const std::string& p_msg, const std::string& p_title,
                                           DialogCallFN p_callFN, MessageBoxButtons p_type) {
    ModalTopCanvas* self = GetI();
    MessageBox* box = self ? CopyMessageBox(Layer::Default, self->DefaultMessageBox) : nullptr;
    if (!box) return nullptr;
    box->Show(p_msg, p_title, std::move(p_callFN), p_type, DialogResult::Cancel, false);
    return Finish(Layer::Default, box, false, std::nullopt, -1);
}

// Like OkCancelMessageBoxShow, but in the BG layer, whose dimmer stays on until its last box is
// removed. Boxes open in the other layers are not hidden by it.
MessageBox* ModalTopCanvas::OkCancelBGMessageBoxShow(const std::string& p_msg, const std::string& p_title,
                                                     DialogCallFN p_callFN, const std::string& p_ok,
                                                     const std::string& p_cancel) {
    ModalTopCanvas* self = GetI();
    MessageBox* box =
        self ? Labelled(CopyMessageBox(Layer::BG, self->BGModalMessageBox), p_ok, &p_cancel) : nullptr;
    if (!box) return nullptr;
    box->Show(p_msg, p_title, std::move(p_callFN), MessageBoxButtons::OKCancel, DialogResult::Cancel, false);
    return Finish(Layer::BG, box, true, std::nullopt, -1);
}

MessageBox* ModalTopCanvas::OKBGMessageBoxShow(const std::string& p_msg, const std::string& p_title,
                                               DialogCallFN p_callFN, const std::string& p_ok) {
    ModalTopCanvas* self = GetI();
    MessageBox* box =
        self ? Labelled(CopyMessageBox(Layer::BG, self->BGModalMessageBox), p_ok, nullptr) : nullptr;
    if (!box) return nullptr;
    box->Show(p_msg, p_title, std::move(p_callFN), MessageBoxButtons::OK, DialogResult::Cancel, false);
    return Finish(Layer::BG, box, true, std::nullopt, -1);
}

MessageBox* ModalTopCanvas::OKBGMessageBoxInstanceShow(const std::string& p_msg, int p_instanceid,
                                                       const std::string& p_title, DialogCallFN p_callFN,
                                                       const std::string& p_ok) {
    ModalTopCanvas* self = GetI();
    // Checked before a copy is made: while a box with id 7 is open, a second call with 7 returns
    // null and drops its callback. Closing the first takes it off the list and frees the id. A
    // negative id is neither matched nor stored, so such boxes stack up.
    if (!self || self->ISBGMessageBoxInstance(p_instanceid)) return nullptr;
    MessageBox* box = Labelled(CopyMessageBox(Layer::BG, self->BGModalMessageBox), p_ok, nullptr);
    if (!box) return nullptr;
    box->Show(p_msg, p_title, std::move(p_callFN), MessageBoxButtons::OK, DialogResult::Cancel, false);
    return Finish(Layer::BG, box, true, std::nullopt, p_instanceid);
}

// With a label on the OK button, 5.5 counts from 5 down to 1 and the dialog closes after five
// seconds with Cancel; a click on OK before that reports OK.
MessageBox* ModalTopCanvas::BGMessageBoxTimerShow(const std::string& p_msg, float p_durationsec,
                                                  const std::string& p_title, DialogCallFN p_callFN,
                                                  const std::string& p_ok) {
    ModalTopCanvas* self = GetI();
    MessageBox* box =
        self ? Labelled(CopyMessageBox(Layer::BG, self->BGModalMessageBox), p_ok, nullptr) : nullptr;
    if (!box) return nullptr;
    box->Show(p_msg, p_title, std::move(p_callFN), MessageBoxButtons::OK, DialogResult::Cancel, false);
    return Finish(Layer::BG, box, false, p_durationsec, -1);
}

// Joins both rules: one open box per id of 0 or more, and a countdown, which also frees the id
// when it closes the box.
MessageBox* ModalTopCanvas::BGMessageBoxTimerInstanceShow(const std::string& p_msg, int p_instanceid,
                                                          float p_durationsec, const std::string& p_title,
                                                          DialogCallFN p_callFN, const std::string& p_ok) {
    ModalTopCanvas* self = GetI();
    if (!self || self->ISBGMessageBoxInstance(p_instanceid)) return nullptr;
    MessageBox* box = Labelled(CopyMessageBox(Layer::BG, self->BGModalMessageBox), p_ok, nullptr);
    if (!box) return nullptr;
    box->Show(p_msg, p_title, std::move(p_callFN), MessageBoxButtons::OK, DialogResult::Cancel, false);
    return Finish(Layer::BG, box, false, p_durationsec, p_instanceid);
}

// Opens without the pop-in. The new box turns on the top dimmer and hides the older top boxes, a
// loading box among them.
MessageBox* ModalTopCanvas::OKTopMessageBoxShow(const std::string& p_msg, const std::string& p_title,
                                                DialogCallFN p_callFN, const std::string& p_ok) {
    ModalTopCanvas* self = GetI();
    MessageBox* box =
        self ? Labelled(CopyMessageBox(Layer::Top, self->TopModalMessageBox), p_ok, nullptr) : nullptr;
    if (!box) return nullptr;
    box->Show(p_msg, p_title, std::move(p_callFN), MessageBoxButtons::OK, DialogResult::Cancel, false);
    return Finish(Layer::Top, box, false, std::nullopt, -1);
}

MessageBox* ModalTopCanvas::OKCancelTopMessageBoxShow(const std::string& p_msg, const std::string& p_title,
                                                      DialogCallFN p_callFN, const std::string& p_ok,
                                                      const std::string& p_cancel) {
    ModalTopCanvas* self = GetI();
    MessageBox* box =
        self ? Labelled(CopyMessageBox(Layer::Top, self->TopModalMessageBox), p_ok, &p_cancel) : nullptr;
    if (!box) return nullptr;
    box->Show(p_msg, p_title, std::move(p_callFN), MessageBoxButtons::OKCancel, DialogResult::Cancel, false);
    return Finish(Layer::Top, box, false, std::nullopt, -1);
}

MessageBox* ModalTopCanvas::TopQuitGameMessageBoxShow(const std::string& p_msg, const std::string& p_title,
                                                      DialogCallFN p_callFN, const std::string& p_ok,
                                                      const std::string& p_cancel) {
    ModalTopCanvas* self = GetI();
    if (!self) return nullptr;
    // The cast picks the DialogResult overload, as CloseMessageBox also takes a box. A caller who
    // passes a callback has to request the quit there.
    if (!p_callFN.IsSet())
        p_callFN = DialogCallFN::Bind(
            self, static_cast<void (ModalTopCanvas::*)(DialogResult)>(&ModalTopCanvas::CloseMessageBox));
    return OKCancelTopMessageBoxShow(p_msg.empty() ? "Quit Game" : p_msg, p_title.empty() ? "Alert" : p_title,
                                     std::move(p_callFN), p_ok, p_cancel);
}

// Repeats the steps of CopyMessageBox and Finish for a LoadingBox, since those handle message
// boxes. p_callFN runs when the box ends through Close, after a countdown or by hand, and not
// through IgnoreCallFNClose.
LoadingBox* ModalTopCanvas::TopLoadingBox(const std::string& p_msg, float p_loadingSec, bool p_isimg,
                                          LoadingBox::LoadingCallFN p_callFN, bool p_secFlag) {
    ModalTopCanvas* self = GetI();
    if (!self) return nullptr;
    pf::SceneObject* copy = self->LoadingModalBox.Copy(self->GetEngine());
    if (!copy) return nullptr;
    LoadingBox* box = copy->Get<LoadingBox>();
    if (!box) {
        pf::EngineLog::Error("Dialog template " + self->LoadingModalBox.name + " has no loading box");
        self->GetEngine().Destroy(*copy);
        return nullptr;
    }
    // Show starts the countdown directly if the object is active in the hierarchy and otherwise
    // leaves it to OnStart, so activation and parenting come first.
    if (!copy->ActiveSelf()) copy->SetActive(true);
    copy->GetTransform().SetParent(self->ParentTopMessageBox.Get(), false);
    pf::Handle<ModalTopCanvas> owner(self);
    box->DestroyCallFN([owner](ModalBox* b) {
        if (ModalTopCanvas* s = owner.Get()) s->Remove(Layer::Top, b);
    });
    self->Add(Layer::Top, box);
    // Shown once registered: a countdown under a second closes it at once.
    box->Show(p_msg, p_loadingSec, p_isimg, std::move(p_callFN), p_secFlag);
    return box;
}

LoadingBox* ModalTopCanvas::TopLoadingBoxInfinity(const std::string& p_msg, bool p_isimg,
                                                  LoadingBox::LoadingCallFN p_callFN) {
    // Zero seconds starts no countdown, so the box stays until its holder closes it.
    return TopLoadingBox(p_msg, 0.f, p_isimg, std::move(p_callFN), false);
}
