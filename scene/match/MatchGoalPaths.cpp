/*
 * Builds the path shapes the player shoots through, one object per entry of kLayouts. BuildShape
 * hangs start and end markers, authoring points, gates and a line under each shape, links them
 * into its GoalPathDrawLine_Com and then has the component adjust the in-game path. Coordinates
 * are relative to the manager: z is 0 at the goal line and negative towards the ball. Shapes,
 * gates and lines start inactive.
 */
#include "scene/match/MatchGoalPaths.h"

#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextureLibrary.h"
#include "play/Editor_GoalPathElement_Com.h"
#include "play/GoalPathDrawLine_Com.h"
#include "play/GoalPathElement_Com.h"

#include <array>
#include <string>

namespace scene {
namespace {

// A gate: wide and tall enough to aim through, thin along the path.
constexpr pf::Vector3 kGateSize{2.4f, 1.8f, 0.3f};

// Two authoring points shape the curve and four gates lie along it. Gate z runs from -16 to -2, so
// gates[3] is the one nearest the goal.
struct Layout {
    const char* name;
    std::array<pf::Vector3, 2> points; // authoring points the curve runs through
    std::array<pf::Vector3, 4> gates;  // gate centres, from the ball towards the goal
};

// Heights follow a kick that clears a wall 9 m out and dips under the bar.
const std::array<Layout, 3> kLayouts{{
    {"GoalPath_Straight",
     {{{0.f, 2.1f, -11.f}, {0.f, 2.2f, -5.f}}},
     {{{0.f, 1.1f, -16.f}, {0.f, 2.1f, -11.f}, {0.f, 2.3f, -6.f}, {0.f, 1.9f, -2.f}}}},
    {"GoalPath_BendLeft",
     {{{-1.6f, 2.1f, -11.f}, {-2.1f, 2.2f, -5.f}}},
     {{{-0.7f, 1.1f, -16.f}, {-1.6f, 2.1f, -11.f}, {-2.1f, 2.3f, -6.f}, {-1.8f, 1.9f, -2.f}}}},
    {"GoalPath_BendRight",
     {{{1.6f, 2.1f, -11.f}, {2.1f, 2.2f, -5.f}}},
     {{{0.7f, 1.1f, -16.f}, {1.6f, 2.1f, -11.f}, {2.1f, 2.3f, -6.f}, {1.8f, 1.9f, -2.f}}}},
}};

pf::SceneObject& Child(pf::Engine& engine, const std::string& name, pf::Transform& parent,
                       const pf::Vector3& at = pf::Vector3::Zero()) {
    pf::SceneObject& o = engine.CreateObject(name, &parent);
    o.GetTransform().SetLocalPosition(at);
    return o;
}

pf::MeshRenderer& Picture(pf::Engine& engine, const std::string& name, pf::Transform& parent,
                          const pf::Vector3& size, const std::string& texture) {
    pf::SceneObject& o = Child(engine, name, parent);
    // The scale is set on this child, not on the parent, so a gate's box collider keeps its own
    // size.
    o.GetTransform().SetLocalScale(size);
    auto& quad = o.Add<pf::MeshRenderer>();
    quad.SetPrimitive(pf::PrimitiveMesh::Quad);
    // Each picture has its own material: a hit colours only its own gate.
    pf::MaterialPtr m = pf::Material::Make(name, "Transparent/Diffuse");
    m->SetMainTexture(engine.Module<pf::TextureLibrary>().Load(texture));
    quad.SetSharedMaterial(std::move(m));
    return quad;
}

GoalPathDrawLine_Com& BuildShape(pf::Engine& engine, pf::Transform& manager, const Layout& layout) {
    pf::SceneObject& o = Child(engine, layout.name, manager);
    GoalPathDrawLine_Com& shape = o.Add<GoalPathDrawLine_Com>();
    pf::Transform& t = o.GetTransform();
    shape.Editor_StartPos =
        &Child(engine, "StartPos", t, {0.f, 0.16f, -kPathReferenceDistance}).GetTransform();
    // The end takes its x from the last gate, so the path finishes on the side it bends to:
    // GoalPath_BendLeft has gates[3].x = -1.8 and ends at (-1.8, 1.7, 0).
    shape.Editor_EndPos = &Child(engine, "EndPos", t, {layout.gates[3].x, 1.7f, 0.f}).GetTransform();
    shape.EditorGizmo = &Child(engine, "EditorGizmo", t);

    pf::SceneObject& editorRoot = Child(engine, "EditorPath", t);
    shape.Editor_PathRootTransform = &editorRoot.GetTransform();
    for (std::size_t i = 0; i < layout.points.size(); ++i) {
        pf::SceneObject& p =
            Child(engine, "Point" + std::to_string(i), editorRoot.GetTransform(), layout.points[i]);
        Editor_GoalPathElement_Com& point = p.Add<Editor_GoalPathElement_Com>();
        point.ChildSpriteRenderer =
            &Picture(engine, "PointSprite", p.GetTransform(), {0.4f, 0.4f, 1.f}, "GoalPath/Point");
    }

    pf::SceneObject& gateRoot = Child(engine, "InGamePath", t);
    shape.InGameUsePathRootTransform = &gateRoot.GetTransform();
    for (std::size_t i = 0; i < layout.gates.size(); ++i) {
        pf::SceneObject& g =
            Child(engine, "Gate" + std::to_string(i), gateRoot.GetTransform(), layout.gates[i]);
        auto& box = g.Add<pf::BoxCollider>();
        box.SetSize(kGateSize);
        // As a trigger the gate notices the ball without stopping or deflecting it.
        box.SetTrigger(true);
        GoalPathElement_Com& gate = g.Add<GoalPathElement_Com>();
        gate.m_AniColor = {1.f, 0.84f, 0.f, 1.f};
        gate.ChildSpriteRenderer = &Picture(engine, "GateSprite", g.GetTransform(),
                                            {kGateSize.x, kGateSize.y, 1.f}, "GoalPath/Gate");
        gate.ChildLineSpriteRenderer =
            &Picture(engine, "GateLine", g.GetTransform(), {kGateSize.x, 0.08f, 1.f}, "GoalPath/GateLine");
        // Gates and the line have their own inactive state, so switching on the shape alone does
        // not show them.
        g.SetActive(false);
    }

    pf::SceneObject& lineObject = Child(engine, "PathLine", t);
    auto& line = lineObject.Add<pf::LineRenderer>();
    line.SetWidths(0.3f, 0.3f);
    pf::MaterialPtr m = pf::Material::Make(std::string(layout.name) + "_Line", "Transparent/Diffuse");
    m->SetMainTexture(engine.Module<pf::TextureLibrary>().Load("GoalPath/Arrow"));
    line.SetSharedMaterial(std::move(m));
    lineObject.SetActive(false);
    shape.ChildLineRenderer = &line;

    // Called once the markers, points, gates and line are linked, so the component has the whole
    // shape to work on; a link set below this call would come too late for it.
    shape.Editor_AdjustInGameGoalPath();
    o.SetActive(false);
    return shape;
}

} // namespace

std::vector<GoalPathDrawLine_Com*> BuildGoalPathShapes(pf::Engine& engine, pf::Transform& manager) {
    std::vector<GoalPathDrawLine_Com*> shapes;
    // The position in the vector is the layout number: 0 straight, 1 left, 2 right. The mission
    // table picks by that number, so reordering kLayouts changes the path of existing stages.
    for (const Layout& layout : kLayouts)
        shapes.push_back(&BuildShape(engine, manager, layout));
    return shapes;
}

} // namespace scene
