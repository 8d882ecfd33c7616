// The engine's localization module: owns the store the game's text lookups
// use. Until start-up sets another, it is the table under the source tree's
// assets, loaded on first use. Set a store before the scene wakes: listeners
// of the language-changed event join the store that is in place then.
#pragma once

#include "platform/core/EngineModule.h"
#include "platform/localization/LocalizationStore.h"

#include <memory>

namespace pf {

class Engine;

class Localization : public EngineModule {
public:
    explicit Localization(Engine& engine) {}

    LocalizationStore& Store();
    void SetStore(std::unique_ptr<LocalizationStore> store) { m_Store = std::move(store); }

    // The store of the current engine; nothing when no engine runs.
    static LocalizationStore* Current();

private:
    std::unique_ptr<LocalizationStore> m_Store;
};

} // namespace pf
