// The lobby camera: glides between fixed viewpoints (room, player, ball,
// stadium; point ids are eCam values) when the screen flow asks for one. Each
// physics step of a glide takes smooth x step time of the remaining way to the
// new viewpoint, while the aim slides from the old look-at point to the new
// one; the glide ends with the first step that changes nothing. While it is on,
// the lobby's ball and player are shown.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/math/Vector3.h"

class csList_Cam_Taget;
class csList_Ball_Player;

class csCameraEventMovement : public pf::Component {
public:
    pf::Handle<csList_Cam_Taget> Cam_Target;
    pf::Handle<csList_Ball_Player> Ball_Player;
    float smooth = 5.f;
    int idxCur = 0;
    int oldIndex = 0;
    bool ing = false;
    float LookatLerpIncr = 0.f;
    pf::Vector3 posOldBak;
    pf::Vector3 rotOldBak;
    pf::Vector3 posInit;
    pf::Vector3 rotInit; // x, y, z of the start rotation's quaternion
    bool initGotoIndex0 = false;

    void OnWake() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnPhysicsStep() override;

    void gotoPos(int id);
    void init();
    void SmoothLookAt();
    void gotoInit();

private:
    void ShowLobbyObjects(bool on);
};
