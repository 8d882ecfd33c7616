/*
 * Draws one template at random from a list and makes a scene copy of it at its parent's origin.
 */
#include "presentation/EffectCopies.h"

#include "foundation/ListExtra.h"
#include "platform/core/Engine.h"
#include "platform/log/EngineLog.h"

pf::Template PickEffect(const std::vector<pf::Template>& list) {
    if (list.empty()) {
        pf::EngineLog::Warning("effect copy from an empty template list");
        return {};
    }
    return ListExtra::RandomRange(list);
}

pf::SceneObject* CopyEffect(pf::Engine& engine, const pf::Template& effect, pf::Transform* parent) {
    pf::SceneObject* copy = effect.Copy(engine, parent);
    // Clearing the local position puts the copy on its parent, wherever the factory placed it.
    if (copy) copy->GetTransform().SetLocalPosition(pf::Vector3::Zero());
    return copy;
}

pf::SceneObject* CopyRandomEffect(pf::Engine& engine, const std::vector<pf::Template>& list,
                                  pf::Transform* parent) {
    // Tested before the draw, so an empty list gives one warning and nullptr, and CopyEffect is
    // not run on an empty template.
    if (list.empty()) {
        pf::EngineLog::Warning("effect copy from an empty template list");
        return nullptr;
    }
    return CopyEffect(engine, ListExtra::RandomRange(list), parent);
}
