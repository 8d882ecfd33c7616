/*
 * Creates a separate label object at start and copies its owner's position to it each frame,
 * turning it when Billboard is set.
 */
#include "presentation/csFloatText.h"

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/TextMesh.h"

void csFloatText::OnStart() {
    pf::SceneObject& label = GetEngine().CreateObject(Object().Name() + "(Text)");
    label.GetTransform().SetPosition(GetTransform().Position());
    label.GetTransform().SetLocalScale({0.5f, 0.5f, 0.5f});
    // The front end draws text meshes with the interface fonts.
    pf::TextMesh& text = label.Add<pf::TextMesh>();
    text.SetText(Object().Name());
    text.SetFontSize(12);
    text.SetTextColor(TextColor);
    m_Label = &label;
}

void csFloatText::OnFrame() {
    pf::SceneObject* label = m_Label.Get();
    if (!label) return;
    pf::Transform& t = label->GetTransform();
    const pf::Vector3 at = GetTransform().Position();
    t.SetPosition(at);
    if (!Billboard) return;
    pf::Camera* cam = m_Camera.Get(GetEngine());
    if (!cam) return;
    pf::Vector3 eye = cam->GetTransform().Position();
    // Using the label's own height keeps the view direction level, so the text never tilts.
    eye.y = at.y;
    // This is the eye mirrored through the label: label x 0 and eye x -5 give a target at x 5.
    t.LookAt(at * 2.f - eye);
}
