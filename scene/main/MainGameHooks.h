// The links of the screen-flow controller, the player data store and the
// mission holder to the parts outside the match: the language service, the
// sound service, the player data store and the screens that stand so far.
// The match's own links are LinkMatchServices'.
#pragma once

namespace scene {

struct MainGameScene;

// After LinkMatchServices, inside the scene's wake batch.
void LinkSceneHooks(MainGameScene& scene);

} // namespace scene
