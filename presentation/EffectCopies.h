// Copies of the effect templates that the effect service makes on demand.
#pragma once

#include "platform/core/Template.h"

#include <vector>

namespace pf {
class Engine;
class SceneObject;
class Transform;
} // namespace pf

// A copy of a template picked at random from `list`, under `parent` at local
// (0, 0, 0). Nothing (logged) for an empty list or a template without a factory.
pf::SceneObject* CopyRandomEffect(pf::Engine& engine, const std::vector<pf::Template>& list,
                                  pf::Transform* parent);
