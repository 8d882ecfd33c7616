/*
 * Turns pointer positions into handler calls on scene objects. OnInput feeds the touch or mouse to
 * PointerDown, PointerMove and PointerUp, which search the draw list from its top end and pass the
 * hit object to UpdateHover. m_Event, m_PressTarget and m_DragTarget carry one press from down to
 * up or cancel, and a move or up without a press sends no press or drag calls. Targets are kept as
 * handles, because a handler may destroy objects while an event is being delivered. Text goes to
 * the field in m_Focused, which a press outside that field clears.
 */
#include "platform/ui/UiSystem.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace pf {
namespace {

// Calls the handlers of kind H on one object; false when it has none.
template <class H, class F> bool SendTo(SceneObject& object, F&& call) {
    // Collected first, because a handler may add or remove components and upset a loop over the
    // object's own list. The second loop checks each one again, so a component that an earlier
    // handler switched off is skipped.
    std::vector<Handle<Component>> targets;
    for (const auto& c : object.Components())
        if (dynamic_cast<H*>(c.get()) && c->IsActiveAndEnabled()) targets.emplace_back(c.get());
    for (const auto& h : targets)
        if (Component* c = h.Get(); c && c->IsActiveAndEnabled()) call(*dynamic_cast<H*>(c));
    return !targets.empty();
}

bool HasHandler(const SceneObject& object, auto* tag) {
    using H = std::remove_pointer_t<decltype(tag)>;
    for (const auto& c : object.Components())
        if (dynamic_cast<H*>(c.get()) && c->IsActiveAndEnabled()) return true;
    return false;
}

// The hit object or the nearest ancestor with a handler of kind H.
template <class H> SceneObject* HandlerObject(SceneObject* start) {
    for (Transform* t = start ? &start->GetTransform() : nullptr; t; t = t->Parent())
        if (HasHandler(t->Object(), static_cast<H*>(nullptr))) return &t->Object();
    return nullptr;
}

std::vector<SceneObject*> Chain(SceneObject* o) {
    std::vector<SceneObject*> out;
    for (Transform* t = o ? &o->GetTransform() : nullptr; t; t = t->Parent())
        out.push_back(&t->Object());
    return out;
}

} // namespace

void UiSystem::OnInput() {
    const Input* input = m_Engine.FindModule<Input>();
    if (!input) return;
    // While a touch exists the mouse is not read at all. m_TouchDown makes moves and lifts count
    // only after a Began seen here.
    if (const Touch* t = input->TouchCount() > 0 ? input->GetTouch(0) : nullptr) {
        switch (t->phase) {
        case TouchPhase::Began:
            PointerDown(t->position);
            m_TouchDown = true;
            break;
        case TouchPhase::Moved:
            if (m_TouchDown) PointerMove(t->position);
            break;
        case TouchPhase::Stationary:
            break;
        case TouchPhase::Ended:
            if (m_TouchDown) PointerUp(t->position);
            m_TouchDown = false;
            break;
        case TouchPhase::Cancelled:
            CancelPress();
            m_TouchDown = false;
            break;
        }
        return;
    }
    const Vector2 mouse = input->MousePosition();
    // PointerDown updates the hover itself, so a press needs no separate move. The release is
    // tested on its own, so a press and release within one frame both arrive.
    if (input->MouseButtonDown(0))
        PointerDown(mouse);
    else if (mouse != m_LastMouse)
        PointerMove(mouse);
    if (input->MouseButtonUp(0)) PointerUp(mouse);
    m_LastMouse = mouse;
}

void UiSystem::SetScreenSize(const Vector2& size) {
    m_ScreenSize = size;
    for (Canvas* c : m_Engine.FindAll<Canvas>(true))
        if (c->IsRoot()) c->ApplyScreen(size);
}

void UiSystem::SetInputEnabled(bool on) {
    if (m_InputEnabled == on) return;
    // Ends the press without a click and sends the exits, so no element stays pressed or hovered
    // while input is off. The focused field keeps its focus.
    if (!on) {
        CancelPress();
        UpdateHover(nullptr, m_Event);
    }
    m_InputEnabled = on;
}

void UiSystem::RegisterGraphic(Graphic& g) {
    auto& list = m_Graphics[&g.Object()];
    if (std::find(list.begin(), list.end(), &g) == list.end()) list.push_back(&g);
}

void UiSystem::UnregisterGraphic(Graphic& g) {
    auto it = m_Graphics.find(&g.Object());
    if (it == m_Graphics.end()) return;
    std::erase(it->second, &g);
    if (it->second.empty()) m_Graphics.erase(it);
}

void UiSystem::RegisterCanvas(Canvas& c) {
    if (std::find(m_Canvases.begin(), m_Canvases.end(), &c) == m_Canvases.end()) m_Canvases.push_back(&c);
    m_CanvasOf[&c.Object()] = &c;
}

void UiSystem::UnregisterCanvas(Canvas& c) {
    std::erase(m_Canvases, &c);
    // Another canvas registered later on the same object takes over the map entry, so the entry is
    // erased only while it still points to this canvas.
    if (auto it = m_CanvasOf.find(&c.Object()); it != m_CanvasOf.end() && it->second == &c)
        m_CanvasOf.erase(it);
}

void UiSystem::Visit(const SceneObject& o, const Canvas& root, std::vector<Graphic*>& out) const {
    // Returning here drops the whole subtree, not just this object.
    if (!o.ActiveInHierarchy() || o.IsDestroying()) return;
    // The root is its own sorting canvas, so without this exception the walk would stop at its
    // first object.
    if (&o != &root.Object())
        if (auto it = m_CanvasOf.find(&o);
            it != m_CanvasOf.end() && &it->second->SortingCanvas() == it->second)
            return; // a nested canvas with its own sorting draws as a root
    if (auto it = m_Graphics.find(&o); it != m_Graphics.end())
        for (Graphic* g : it->second)
            out.push_back(g);
    for (const Transform* child : o.GetTransform().Children())
        Visit(child->Object(), root, out);
}

std::vector<Graphic*> UiSystem::DrawList() const {
    std::vector<Canvas*> roots;
    for (Canvas* c : m_Canvases)
        if (c->IsActiveAndEnabled() && !c->Object().IsDestroying() && &c->SortingCanvas() == c)
            roots.push_back(c);
    // Stable, so canvases with equal sort order keep their order of registration.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortOrder() < b->SortOrder(); });
    std::vector<Graphic*> out;
    for (const Canvas* root : roots)
        Visit(root->Object(), *root, out);
    return out;
}

Graphic* UiSystem::Raycast(const Vector2& screen) const {
    // The list is built anew for each query, so changes made by a handler count at the next one.
    // It runs bottom to top, hence the reverse search.
    const std::vector<Graphic*> list = DrawList();
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if ((*it)->Raycast(screen)) return *it;
    return nullptr;
}

SceneObject* UiSystem::HitObject(const Vector2& screen) const {
    Graphic* g = Raycast(screen);
    return g ? &g->Object() : nullptr;
}

void UiSystem::UpdateHover(SceneObject* hit, PointerEventData& e) {
    SceneObject* old = m_Hovered.Get();
    if (old == hit) return;
    // Only the objects that differ between the two ancestor chains are told. Moving from A to B
    // under the same Panel gives the chains A, Panel and B, Panel: A gets an exit, B an enter, and
    // Panel nothing.
    const std::vector<SceneObject*> oldChain = Chain(old);
    const std::vector<SceneObject*> newChain = Chain(hit);
    std::vector<Handle<SceneObject>> exits, enters;
    for (SceneObject* o : oldChain)
        if (std::find(newChain.begin(), newChain.end(), o) == newChain.end()) exits.emplace_back(o);
    for (SceneObject* o : newChain)
        if (std::find(oldChain.begin(), oldChain.end(), o) == oldChain.end()) enters.emplace_back(o);
    // Set before the handlers run, so one that asks for the hovered object gets the new one.
    m_Hovered = hit;
    for (const auto& h : exits)
        if (SceneObject* o = h.Get())
            SendTo<PointerExitHandler>(*o, [&](PointerExitHandler& x) { x.OnPointerExit(e); });
    // Chains run from child to parent, so the reverse order enters parents before their children,
    // while exits go child first.
    for (auto it = enters.rbegin(); it != enters.rend(); ++it)
        if (SceneObject* o = it->Get())
            SendTo<PointerEnterHandler>(*o, [&](PointerEnterHandler& x) { x.OnPointerEnter(e); });
}

void UiSystem::PointerDown(const Vector2& screen) {
    if (!m_InputEnabled) return;
    // A second press without a release first finishes the old one at its last position. This must
    // come before m_Event is cleared, since PointerUp still uses it.
    if (m_Pressed) PointerUp(m_Event.position);
    SceneObject* hit = HitObject(screen);
    m_Event = {};
    m_Event.position = screen;
    m_Event.pressPosition = screen;
    m_Event.eligibleForClick = true;
    UpdateHover(hit, m_Event);
    Handle<SceneObject> hitHandle(hit);

    if (InputField* focused = m_Focused.Get())
        if (!hit || !hit->GetTransform().IsChildOf(&focused->GetTransform())) Focus(nullptr);

    // Read again through the handle, as losing focus may have run code that destroyed the object;
    // the same holds after the press handlers below.
    hit = hitHandle.Get();
    SceneObject* press = nullptr;
    // The nearest object with a down handler takes the press and ends the climb. With none, the
    // nearest click handler becomes the target, so an element that handles only clicks still
    // works.
    for (Transform* t = hit ? &hit->GetTransform() : nullptr; t && !press; t = t->Parent())
        if (SendTo<PointerDownHandler>(t->Object(), [&](PointerDownHandler& h) { h.OnPointerDown(m_Event); }))
            press = &t->Object();
    hit = hitHandle.Get();
    if (!press) press = HandlerObject<PointerClickHandler>(hit);
    m_PressTarget = press;
    m_Event.pressTarget = press;
    // Chosen apart from the press target, so a press can belong to a child while an ancestor takes
    // the drag.
    SceneObject* drag = HandlerObject<DragHandler>(hit);
    m_DragTarget = drag;
    m_Event.dragTarget = drag;
    m_Pressed = true;
    if (drag) SendTo<DragHandler>(*drag, [&](DragHandler& h) { h.OnInitializePotentialDrag(m_Event); });
}

void UiSystem::PointerMove(const Vector2& screen) {
    if (!m_InputEnabled) return;
    m_Event.delta = screen - m_Event.position;
    m_Event.position = screen;
    UpdateHover(HitObject(screen), m_Event);
    if (!m_Pressed) return;
    SceneObject* drag = m_DragTarget.Get();
    // Measured from the press position, not the last one, so slow moves add up. With a threshold
    // of 10, a press at (0, 0) starts dragging at (6, 8), whose distance is exactly 10.
    if (drag && !m_Event.dragging && Distance(screen, m_Event.pressPosition) >= m_DragThreshold) {
        m_Event.dragging = true;
        SendTo<DragHandler>(*drag, [&](DragHandler& h) { h.OnBeginDrag(m_Event); });
        SceneObject* press = m_PressTarget.Get();
        // A drag taken by another object ends the press: it gets its up now and loses the click.
        // Clearing the target keeps PointerUp from sending a second up. An object that is both
        // press and drag target stays eligible for a click.
        if (press && press != m_DragTarget.Get()) {
            SendTo<PointerUpHandler>(*press, [&](PointerUpHandler& h) { h.OnPointerUp(m_Event); });
            m_Event.eligibleForClick = false;
            m_PressTarget.Reset();
            m_Event.pressTarget = nullptr;
        }
    }
    if (m_Event.dragging)
        if (SceneObject* d = m_DragTarget.Get())
            SendTo<DragHandler>(*d, [&](DragHandler& h) { h.OnDrag(m_Event); });
}

void UiSystem::PointerUp(const Vector2& screen) {
    if (!m_InputEnabled || !m_Pressed) return;
    m_Event.delta = screen - m_Event.position;
    m_Event.position = screen;
    // Cleared before any handler runs, so a handler that switches input off does not make
    // CancelPress send the up again.
    m_Pressed = false;
    Handle<SceneObject> hit(HitObject(screen));
    if (SceneObject* press = m_PressTarget.Get()) {
        SendTo<PointerUpHandler>(*press, [&](PointerUpHandler& h) { h.OnPointerUp(m_Event); });
        press = m_PressTarget.Get();
        // A click needs the pressed object to be the nearest click handler under the release point
        // as well; releasing elsewhere gives only the up.
        if (press && m_Event.eligibleForClick && press == HandlerObject<PointerClickHandler>(hit.Get()))
            SendTo<PointerClickHandler>(*press, [&](PointerClickHandler& h) { h.OnPointerClick(m_Event); });
    }
    if (m_Event.dragging)
        if (SceneObject* d = m_DragTarget.Get())
            SendTo<DragHandler>(*d, [&](DragHandler& h) { h.OnEndDrag(m_Event); });
    m_Event.dragging = false;
    m_PressTarget.Reset();
    m_DragTarget.Reset();
    // A finger that lifts leaves whatever it was over.
    UpdateHover(nullptr, m_Event);
}

// Ends a press as PointerUp does, but with no click, no new hit test and no hover change.
void UiSystem::CancelPress() {
    if (!m_Pressed) return;
    m_Pressed = false;
    if (SceneObject* press = m_PressTarget.Get())
        SendTo<PointerUpHandler>(*press, [&](PointerUpHandler& h) { h.OnPointerUp(m_Event); });
    if (m_Event.dragging)
        if (SceneObject* d = m_DragTarget.Get())
            SendTo<DragHandler>(*d, [&](DragHandler& h) { h.OnEndDrag(m_Event); });
    m_Event.dragging = false;
    m_PressTarget.Reset();
    m_DragTarget.Reset();
}

void UiSystem::Click(const Vector2& screen) {
    PointerDown(screen);
    PointerUp(screen);
}

void UiSystem::Drag(const Vector2& from, const Vector2& to, int steps) {
    PointerDown(from);
    // Zero or negative counts become one move, which also avoids dividing by zero. From x = 0 to
    // 100 in 4 steps the moves go to 25, 50, 75 and 100.
    steps = std::max(steps, 1);
    for (int i = 1; i <= steps; ++i)
        PointerMove(LerpUnclamped(from, to, static_cast<float>(i) / steps));
    PointerUp(to);
}

bool UiSystem::ScreenPointOf(std::string_view name, Vector2& out) const {
    SceneObject* o = m_Engine.FindObject(name);
    const auto* rt = o ? dynamic_cast<const RectTransform*>(&o->GetTransform()) : nullptr;
    if (!rt) return false;
    out = rt->ScreenCenter();
    return true;
}

bool UiSystem::Click(std::string_view name) {
    Vector2 p;
    if (!m_InputEnabled || !ScreenPointOf(name, p)) return false;
    const SceneObject* target = m_Engine.FindObject(name);
    // Tested before the click, whose handlers may move or hide things. The click is sent even when
    // the element is covered, and whatever covers it receives it.
    const SceneObject* hit = HitObject(p);
    const bool onIt = hit && hit->GetTransform().IsChildOf(&target->GetTransform());
    Click(p);
    return onIt;
}

bool UiSystem::Drag(std::string_view name, const Vector2& delta, int steps) {
    Vector2 p;
    if (!m_InputEnabled || !ScreenPointOf(name, p)) return false;
    const SceneObject* target = m_Engine.FindObject(name);
    const SceneObject* hit = HitObject(p);
    const bool onIt = hit && hit->GetTransform().IsChildOf(&target->GetTransform());
    Drag(p, p + delta, steps);
    return onIt;
}

void UiSystem::Focus(InputField* field) {
    InputField* old = m_Focused.Get();
    if (old == field) return;
    // Changed before the callbacks, so both see the new focus; the old field is deactivated before
    // the new one is activated.
    m_Focused = field;
    if (old) old->Deactivate();
    if (field) field->Activate();
}

void UiSystem::TypeText(std::string_view utf8) {
    if (InputField* f = m_Focused.Get(); f && m_InputEnabled) f->Insert(utf8);
}

void UiSystem::Backspace() {
    if (InputField* f = m_Focused.Get(); f && m_InputEnabled) f->DeleteBack();
}

void UiSystem::Submit() {
    if (InputField* f = m_Focused.Get(); f && m_InputEnabled) Focus(nullptr);
}

} // namespace pf
