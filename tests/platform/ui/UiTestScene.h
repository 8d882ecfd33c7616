// Small builders for interface tests: a root canvas and rectangles under it.
#pragma once

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

#include <memory>
#include <string>

namespace uitest {

// The cast is unchecked, so `o` must have been created with a RectTransform, as the builders below
// do; on an object with another transform type the result is undefined.
inline pf::RectTransform& Rect(pf::SceneObject& o) {
    return static_cast<pf::RectTransform&>(o.GetTransform());
}

// The screen size belongs to the engine's one UiSystem, not to this canvas, so a later call with
// another size changes it for canvases made before.
inline pf::SceneObject& MakeCanvas(pf::Engine& engine, pf::Vector2 screen, int sortOrder = 0,
                                   const std::string& name = "Canvas") {
    engine.Module<pf::UiSystem>().SetScreenSize(screen);
    auto& o = engine.CreateObject(name, nullptr, std::make_unique<pf::RectTransform>());
    o.Add<pf::Canvas>().SetSortOrder(sortOrder);
    return o;
}

// A rectangle of `size` centred at `pos` (anchored to the parent's centre).
inline pf::SceneObject& MakeRect(pf::Engine& engine, const std::string& name, pf::SceneObject& parent,
                                 pf::Vector2 pos = {}, pf::Vector2 size = {100, 100}) {
    auto& o = engine.CreateObject(name, &parent.GetTransform(), std::make_unique<pf::RectTransform>());
    Rect(o).SetSizeDelta(size);
    Rect(o).SetAnchoredPosition(pos);
    return o;
}

// Position and size work as in MakeRect. The tests use this one for what the pointer has to press
// or drag, and MakeRect for parts that are only placed.
inline pf::SceneObject& MakeImage(pf::Engine& engine, const std::string& name, pf::SceneObject& parent,
                                  pf::Vector2 pos = {}, pf::Vector2 size = {100, 100}) {
    auto& o = MakeRect(engine, name, parent, pos, size);
    o.Add<pf::Image>();
    return o;
}

} // namespace uitest
