// How the main scene presents a match: the camera cut-away's preset views and
// rule, slow motion's rule, the shaken camera, the effect service's effects and
// templates, the fade overlay's input switch, the fog, and the lobby camera with
// its viewpoints and lobby ball and player.
#pragma once

class csUIControl;

namespace pf {
class Engine;
}

namespace scene {

struct MatchScene;

// Inside the match's wake batch, after its objects are made.
void BuildMatchPresentation(pf::Engine& engine, MatchScene& match);
// Gives the screen-flow controller the lobby camera.
void LinkMatchPresentation(pf::Engine& engine, csUIControl& ui);

} // namespace scene
