// A template: a named factory of scene objects. Copying a template runs its
// factory under a parent and returns the new root object.
#pragma once

#include <functional>
#include <string>

namespace pf {

class Engine;
class SceneObject;
class Transform;

struct Template {
    using Factory = std::function<SceneObject&(Engine& engine, Transform* parent)>;

    std::string name;
    Factory factory;

    bool IsSet() const { return static_cast<bool>(factory); }
    // The copy's root, or nullptr for an empty template.
    SceneObject* Copy(Engine& engine, Transform* parent = nullptr) const;
};

} // namespace pf
