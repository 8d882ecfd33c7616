/*
 * Hands out the localization store, loading the table from the source assets on first request if
 * none is set, and reaches it through the current engine.
 */
#include "platform/localization/Localization.h"

#include "platform/core/Engine.h"
#include "platform/localization/TableLocalizationStore.h"

namespace pf {

LocalizationStore& Localization::Store() {
    if (!m_Store) m_Store = LoadLocalizationStore(SourceAssetsDirectory());
    return *m_Store;
}

LocalizationStore* Localization::Current() {
    Engine* engine = Engine::Current();
    return engine ? &engine->Module<Localization>().Store() : nullptr;
}

} // namespace pf
