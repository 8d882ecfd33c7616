#include "presentation/EffectCopies.h"

#include "foundation/ListExtra.h"
#include "platform/core/Engine.h"
#include "platform/log/EngineLog.h"

pf::SceneObject* CopyRandomEffect(pf::Engine& engine, const std::vector<pf::Template>& list,
                                  pf::Transform* parent) {
    if (list.empty()) {
        pf::EngineLog::Warning("effect copy from an empty template list");
        return nullptr;
    }
    const pf::Template pick = ListExtra::RandomRange(list);
    pf::SceneObject* copy = pick.Copy(engine, parent);
    if (copy) copy->GetTransform().SetLocalPosition(pf::Vector3::Zero());
    return copy;
}
