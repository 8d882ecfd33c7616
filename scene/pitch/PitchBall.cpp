// The ball on its parent (which the ball controller turns towards the goal
// every turn), with its mesh, trail and the shadow that follows it on the grass.
#include "scene/pitch/PitchDimensions.h"
#include "scene/pitch/PitchParts.h"

namespace pitch::parts {

void BuildBall(pf::Engine& engine, MatchPitch& pitch, pf::Transform& root) {
    auto& parent = Place(engine, "BallParent", &root, {});
    pitch.ballParent = &parent.GetTransform();

    auto& b = Place(engine, "Ball", &parent.GetTransform(), ball::kStartSpot,
                    {ball::kScale, ball::kScale, ball::kScale});
    b.SetTag("Ball");
    auto& collider = b.Add<pf::SphereCollider>();
    collider.SetRadius(ball::kLocalRadius);
    collider.SetMaterial(pf::PhysicsMaterial::Make("Ball", ball::kFriction, ball::kBounciness));
    auto& body = b.Add<pf::RigidBody>();
    body.SetMass(ball::kMass);
    body.SetDrag(ball::kDrag);
    body.SetAngularDrag(ball::kAngularDrag);
    auto& trail = b.Add<pf::TrailRenderer>();
    trail.SetTime(0.f); // the turn preparation shows it
    trail.SetWidths(ball::kTrailWidth, 0.f);
    trail.SetColors({1.f, 1.f, 1.f, 0.6f}, pf::Color::Clear());
    trail.SetSharedMaterial(Colored("BallTrail", pf::Color::White(), "Particles/Additive"));
    const float across = ball::kLocalRadius * 2.f;
    auto& mesh = Place(engine, "BallMesh", &b.GetTransform(), {}, {across, across, across});
    auto skin = pf::Material::Make("BallSkin");
    skin->SetMainTexture(engine.Module<pf::TextureLibrary>().Load("Ball/Santiago"));
    Draw(mesh, pf::PrimitiveMesh::Sphere, skin);
    pitch.ball = &b;
    pitch.ballBody = &body;
    pitch.ballCollider = &collider;
    pitch.ballTrail = &trail;

    auto& shadow =
        Place(engine, "BallShadow", &root, {ball::kStartSpot.x, ball::kShadowHeight, ball::kStartSpot.z},
              {ball::kShadowSize, ball::kShadowSize, 1.f});
    shadow.GetTransform().SetLocalEulerAngles({90.f, 0.f, 0.f}); // lies flat, facing up
    Draw(shadow, pf::PrimitiveMesh::Quad,
         Colored("BallShadow", {0.f, 0.f, 0.f, 0.5f}, "Transparent/Diffuse"));
    pitch.ballShadow = &shadow.GetTransform();
}

} // namespace pitch::parts
