/*
 * Passes activation changes and new components of a scene object on to its engine, so that state
 * changes and wakes are handled in one place.
 */
#include "platform/core/SceneObject.h"

#include "platform/core/Engine.h"

namespace pf {

SceneObject::SceneObject(Engine& engine, Scene* scene, std::string name)
    : m_Engine(&engine), m_Scene(scene), m_Name(std::move(name)) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetActive(bool active) {
    m_Engine->SetObjectActive(*this, active);
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    m_Engine->AttachComponent(*this, std::move(component));
}

} // namespace pf
