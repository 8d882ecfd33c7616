/*
 * Creates the fixed objects of the match area and returns handles to them in one MatchPitch. The
 * small helpers in the parts namespace place an object, give it a mesh and make a coloured
 * material; the builders combine them and record what later steps need. The root is created first,
 * and each builder hangs its objects beneath it. Sizes and positions come from the dimension
 * constants, so visuals and colliders stay in step when a number changes.
 */
#include "scene/pitch/MatchPitch.h"

#include "scene/pitch/PitchDimensions.h"
#include "scene/pitch/PitchParts.h"

#include "platform/physics/PhysicsLayers.h"

namespace pitch {
namespace parts {

// Position and scale are local to the parent, and a scaled parent also stretches its children.
// Objects with children of their own are therefore better left unscaled.
pf::SceneObject& Place(pf::Engine& engine, const std::string& name, pf::Transform* parent,
                       const pf::Vector3& at, const pf::Vector3& scale) {
    pf::SceneObject& o = engine.CreateObject(name, parent);
    o.GetTransform().SetLocalPosition(at);
    o.GetTransform().SetLocalScale(scale);
    return o;
}

pf::MeshRenderer& Draw(pf::SceneObject& object, pf::PrimitiveMesh mesh, pf::MaterialPtr material) {
    auto& r = object.Add<pf::MeshRenderer>();
    r.SetPrimitive(mesh);
    r.SetSharedMaterial(std::move(material));
    return r;
}

// Makes a new material on each call. To share one look among several objects, call it once and
// pass the pointer on, as the fences do.
pf::MaterialPtr Colored(const std::string& name, const pf::Color& color, const std::string& shader) {
    auto m = pf::Material::Make(name, shader);
    m->SetMainColor(color);
    return m;
}

} // namespace parts

namespace {

using namespace parts;

void BuildGround(pf::Engine& engine, MatchPitch& pitch, pf::Transform& root) {
    const float length = ground::kFarZ - ground::kNearZ;
    // The ground is centred between its near and far edge. With edges at -30 and 10, for example,
    // the length is 40 and the centre lies at z = -10.
    auto& g = Place(engine, "Ground", &root, {0.f, 0.f, (ground::kFarZ + ground::kNearZ) * 0.5f});
    g.SetTag("ground");
    auto& box = g.Add<pf::BoxCollider>();
    box.SetSize({ground::kHalfWidth * 2.f, ground::kThickness, length});
    // Lowers the box by half its thickness so that its top face lies at y = 0, the height of the
    // grass. A box 1 thick then reaches from -1 to 0.
    box.SetCenter({0.f, -ground::kThickness * 0.5f, 0.f});
    box.SetMaterial(pf::PhysicsMaterial::Make("Grass", ground::kFriction, ground::kBounciness));
    // The grass is a scaled child, which keeps the ground object, and with it the collider's size,
    // unscaled.
    auto& surface = Place(engine, "Grass", &g.GetTransform(), {}, {ground::kHalfWidth * 2.f, 1.f, length});
    Draw(surface, pf::PrimitiveMesh::Plane, Colored("Grass", {0.23f, 0.55f, 0.2f}));
    pitch.ground = &g;
}

void BuildFences(pf::Engine& engine, MatchPitch& pitch, pf::Transform& root) {
    auto material = pf::PhysicsMaterial::Make("Board", fence::kFriction, fence::kBounciness);
    auto look = Colored("Boards", {0.9f, 0.9f, 0.95f});
    auto& group = Place(engine, "Fences", &root, {});
    const float sideLength = fence::kBackZ - fence::kNearZ;
    struct Piece {
        const char* name;
        pf::Vector3 at, size;
    };
    // The back piece is one thickness wider than the distance between the side centres, which
    // closes the corners. With sides at 10 and a thickness of 0.2 it is 20.2 wide and ends at
    // 10.1, flush with the sides' outer faces.
    const Piece pieces[] = {
        {"FenceLeft",
         {-fence::kSideX, fence::kHeight * 0.5f, fence::kNearZ + sideLength * 0.5f},
         {fence::kThickness, fence::kHeight, sideLength}},
        {"FenceRight",
         {fence::kSideX, fence::kHeight * 0.5f, fence::kNearZ + sideLength * 0.5f},
         {fence::kThickness, fence::kHeight, sideLength}},
        {"FenceBack",
         {0.f, fence::kHeight * 0.5f, fence::kBackZ},
         {fence::kSideX * 2.f + fence::kThickness, fence::kHeight, fence::kThickness}},
    };
    for (const Piece& p : pieces) {
        // The piece's size is applied as the object's scale, which sizes the drawn cube and the
        // collider together.
        auto& o = Place(engine, p.name, &group.GetTransform(), p.at, p.size);
        o.SetTag("Pence");
        o.Add<pf::BoxCollider>().SetMaterial(material);
        Draw(o, pf::PrimitiveMesh::Cube, look);
        pitch.fences.emplace_back(&o);
    }
}

void BuildCameras(pf::Engine& engine, MatchPitch& pitch, pf::Transform& root) {
    auto& play = Place(engine, "PlayCamera", &root, camera::kStart);
    play.SetTag(pf::Camera::kMainTag);
    play.GetTransform().SetLocalEulerAngles({camera::kTiltDown, 0.f, 0.f});
    auto& cam = play.Add<pf::Camera>();
    cam.SetFieldOfView(camera::kFieldOfView);
    cam.SetClipPlanes(camera::kNear, camera::kFar);
    // The two cameras split the layers: this one leaves out the interface layer and the other
    // draws nothing else, so no object appears twice.
    cam.SetCullingMask(pf::kAllLayers & ~pf::LayerBit(pf::kLayerInterface));
    pitch.playCamera = &cam;

    auto& ui = Place(engine, "InterfaceCamera", &root, camera::kInterfaceAt);
    ui.SetLayer(pf::kLayerInterface);
    auto& uiCam = ui.Add<pf::Camera>();
    uiCam.SetOrthographic(true);
    uiCam.SetOrthographicSize(camera::kInterfaceSize);
    // Drawn over the play camera and without clearing the colour; clearing would wipe out the
    // match picture beneath it.
    uiCam.SetDepth(1.f);
    uiCam.SetClearsColor(false);
    uiCam.SetCullingMask(pf::LayerBit(pf::kLayerInterface));
    pitch.interfaceCamera = &uiCam;
}

} // namespace

// The result holds handles, not the objects, so copying or dropping it leaves the scene as it is.
MatchPitch BuildMatchPitch(pf::Engine& engine, pf::Transform* parent) {
    MatchPitch pitch;
    auto& root = engine.CreateObject("MatchPitch", parent);
    pitch.root = &root;
    BuildGround(engine, pitch, root.GetTransform());
    BuildFences(engine, pitch, root.GetTransform());
    BuildGoal(engine, pitch, root.GetTransform());
    BuildBall(engine, pitch, root.GetTransform());
    BuildWall(engine, pitch, root.GetTransform());
    BuildCameras(engine, pitch, root.GetTransform());
    return pitch;
}

} // namespace pitch
