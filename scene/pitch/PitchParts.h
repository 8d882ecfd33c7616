// Shared helpers of the pitch builder and its parts (goal, ball, players).
#pragma once

#include "scene/pitch/MatchPitch.h"

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsMaterial.h"
#include "platform/render/Material.h"
#include "platform/render/TextureLibrary.h"

#include <string>

namespace pitch::parts {

// A child object placed at a local position (and scale).
pf::SceneObject& Place(pf::Engine& engine, const std::string& name, pf::Transform* parent,
                       const pf::Vector3& at, const pf::Vector3& scale = pf::Vector3::One());
// A unit primitive drawn with one material.
pf::MeshRenderer& Draw(pf::SceneObject& object, pf::PrimitiveMesh mesh, pf::MaterialPtr material);
pf::MaterialPtr Colored(const std::string& name, const pf::Color& color,
                        const std::string& shader = "Diffuse");

void BuildGoal(pf::Engine& engine, MatchPitch& pitch, pf::Transform& root);
void BuildBall(pf::Engine& engine, MatchPitch& pitch, pf::Transform& root);
void BuildWall(pf::Engine& engine, MatchPitch& pitch, pf::Transform& root);
void BuildKeeper(pf::Engine& engine, MatchPitch& pitch, pf::Transform& goal);

} // namespace pitch::parts
