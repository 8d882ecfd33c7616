// The wall-man pool and the keeper's body: colliders, renderers and the
// transforms later animation moves. Colliders sit on child objects tagged like
// their owner, so a collision names "Wall" or "Player" whichever part is hit.
#include "scene/pitch/PitchDimensions.h"
#include "scene/pitch/PitchParts.h"

#include "platform/render/TextureLibrary.h"

namespace pitch::parts {

// Builds every man once, switched off, and records his parts in pitch.wallMen. The physics
// surface, kit, skin and shoe materials are shared by the whole pool, so changing one of them
// changes all the men; only the number materials are separate.
void BuildWall(pf::Engine& engine, MatchPitch& pitch, pf::Transform& root) {
    auto& w = Place(engine, "Wall", &root, {});
    pitch.wall = &w;
    auto surface = pf::PhysicsMaterial::Make("Player", keeper::kFriction, keeper::kBounciness);
    auto kit = Colored("WallKit", pf::Color(0.75f, 0.75f, 0.75f));
    auto skin = Colored("WallSkin", pf::Color(0.75f, 0.75f, 0.75f));
    auto shoes = Colored("WallShoes", pf::Color(0.75f, 0.75f, 0.75f));
    auto& textures = engine.Module<pf::TextureLibrary>();
    for (int i = 0; i < wall::kPoolSize; ++i) {
        // The men wait in a row along x, from -20 to -17.6 in steps of 0.6, which leaves 0.1
        // between bodies 0.5 wide.
        const pf::Vector3 at =
            wall::kPoolAt + pf::Vector3(wall::kPoolSpacing * static_cast<float>(i), 0.f, 0.f);
        auto& man = Place(engine, "WallMan_" + std::to_string(i), &w.GetTransform(), at);
        man.SetTag("Wall");
        WallMan entry;
        entry.root = &man;

        // A unit capsule scaled to the body; its box collider is sized in that scaled space.
        const pf::Vector3 bodyScale{wall::kBodySize.x, wall::kBodySize.y * 0.5f, wall::kBodySize.z};
        auto& body = Place(engine, "Body", &man.GetTransform(), {0.f, wall::kBodyCentreY, 0.f}, bodyScale);
        body.SetTag("Wall");
        auto& bodyBox = body.Add<pf::BoxCollider>();
        // Multiplied by the object's scale of (0.5, 0.775, 0.3), this gives the real body size of
        // 0.5 by 1.55 by 0.3. Entering metres here would apply the scale twice.
        bodyBox.SetSize({1.f, 2.f, 1.f});
        bodyBox.SetMaterial(surface);
        auto& bodyMesh = body.Add<pf::MeshRenderer>();
        bodyMesh.SetPrimitive(pf::PrimitiveMesh::Capsule);
        // Two shirt-number materials of its own, then the shared kit.
        auto number = [&](const char* side) {
            auto m = pf::Material::Make("WallNumber" + std::string(side) + std::to_string(i));
            // Shirt numbers start at 2, so the five men wear 2 to 6, with the same texture on
            // front and back.
            m->SetMainTexture(textures.Load("Numbers/number" + std::to_string(2 + i)));
            return m;
        };
        bodyMesh.SetSharedMaterials({number("Front"), number("Back"), kit});

        const float hs = wall::kHeadSize;
        // The body ends at 1.55 and the head spans 1.55 to 1.8, so the two colliders meet without
        // a gap.
        auto& head = Place(engine, "Head", &man.GetTransform(), {0.f, wall::kHeadCentreY, 0.f}, {hs, hs, hs});
        head.SetTag("Wall");
        auto& headBox = head.Add<pf::BoxCollider>();
        headBox.SetMaterial(surface);
        auto& headMesh = Draw(head, pf::PrimitiveMesh::Sphere, skin);

        // The shoes are only drawn; they have no collider and no tag, and the body box already
        // reaches the ground.
        auto& feet = Place(engine, "Shoes", &man.GetTransform(), {0.f, 0.05f, 0.05f}, {0.45f, 0.1f, 0.3f});
        auto& shoesMesh = Draw(feet, pf::PrimitiveMesh::Cube, shoes);

        entry.body = &bodyBox;
        entry.head = &headBox;
        entry.bodyRenderer = &bodyMesh;
        entry.headRenderer = &headMesh;
        entry.shoesRenderer = &shoesMesh;
        man.SetActive(false); // waits in the pool
        pitch.wallMen.push_back(entry);
    }
}

// The root stands half a metre in front of the goal line and carries the facing. The half turn
// also flips the children's local x and z, so a positive local z offset points towards the ball.
void BuildKeeper(pf::Engine& engine, MatchPitch& pitch, pf::Transform& goal) {
    auto& k = Place(engine, "GoalKeeper", &goal, keeper::kStance);
    k.SetTag("Player");
    k.GetTransform().SetLocalEulerAngles({0.f, 180.f, 0.f}); // faces the ball spots
    // The colliders, mesh and shadow target hang on this unscaled child, so moving it moves them
    // together while the root keeps its place.
    auto& body = Place(engine, "Body", &k.GetTransform(), {});
    body.SetTag("Player");
    auto surface = pf::PhysicsMaterial::Make("Keeper", keeper::kFriction, keeper::kBounciness);
    // Adds a further box to the same body object, told apart only by size and centre. Since the
    // body is unscaled, both are in metres.
    auto box = [&](const pf::Vector3& size, float centreY) {
        auto& c = body.Add<pf::BoxCollider>();
        c.SetSize(size);
        c.SetCenter({0.f, centreY, 0.f});
        c.SetMaterial(surface);
        return pf::Handle<pf::BoxCollider>(&c);
    };
    Keeper& keeperLinks = pitch.keeper;
    keeperLinks.root = &k;
    keeperLinks.body = &body;
    // The list order is legs, torso, head. The boxes stack upwards from the ground: 0 to 0.8,
    // about 0.83 to 1.58, and about 1.6 to 1.85.
    keeperLinks.bodyColliders.push_back(box(keeper::kLegsSize, keeper::kLegsCentreY));
    keeperLinks.bodyColliders.push_back(box(keeper::kTorsoSize, keeper::kTorsoCentreY));
    const float hs = keeper::kHeadSize;
    keeperLinks.bodyColliders.push_back(box({hs, hs, hs}, keeper::kHeadCentreY));
    // This sphere is kept apart from bodyColliders so that its radius can change alone. At 0.48 it
    // reaches past the torso's half width of 0.3.
    auto& reach = body.Add<pf::SphereCollider>();
    reach.SetRadius(keeper::kReachRadius);
    reach.SetCenter({0.f, keeper::kReachCentreY, 0.f});
    reach.SetMaterial(surface);
    keeperLinks.reach = &reach;

    // The drawn capsule is 2 * 0.9 = 1.8 tall and stands on the ground. Its scale sits on a
    // separate object, so it cannot distort the colliders.
    auto& mesh = Place(engine, "Mesh", &body.GetTransform(), {0.f, 0.9f, 0.f}, {0.6f, 0.9f, 0.35f});
    auto kit = pf::Material::Make("KeeperKit");
    kit->SetMainTexture(engine.Module<pf::TextureLibrary>().Load("GoalKeeper/Kit_0"));
    keeperLinks.mesh = &Draw(mesh, pf::PrimitiveMesh::Capsule, kit);
    keeperLinks.shadowTarget =
        &Place(engine, "ShadowTarget", &body.GetTransform(), {0.f, 1.f, 0.f}).GetTransform();

    const float s = keeper::kShadowSize;
    // Parented to the root and not to the body, so the shadow stays on the grass when the body
    // leaves the ground. The small height keeps it from flickering against the grass.
    auto& shadow =
        Place(engine, "KeeperShadow", &k.GetTransform(), {0.f, ball::kShadowHeight, 0.f}, {s, s, 1.f});
    shadow.GetTransform().SetLocalEulerAngles({90.f, 0.f, 0.f});
    keeperLinks.shadow = &Draw(shadow, pf::PrimitiveMesh::Quad,
                               Colored("KeeperShadow", {0.f, 0.f, 0.f, 0.5f}, "Transparent/Diffuse"));
}

} // namespace pitch::parts
