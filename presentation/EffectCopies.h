// Copies of the effect templates that the effect service makes on demand.
#pragma once

#include "platform/core/Template.h"

#include <vector>

namespace pf {
class Engine;
class SceneObject;
class Transform;
} // namespace pf

// A template picked at random from `list`; an empty one (logged) for an empty list.
pf::Template PickEffect(const std::vector<pf::Template>& list);
// A copy of `effect` under `parent` at local (0, 0, 0); nothing (logged) for a
// template without a factory.
pf::SceneObject* CopyEffect(pf::Engine& engine, const pf::Template& effect, pf::Transform* parent);
// Both: a copy of a random template of `list`.
pf::SceneObject* CopyRandomEffect(pf::Engine& engine, const std::vector<pf::Template>& list,
                                  pf::Transform* parent);
