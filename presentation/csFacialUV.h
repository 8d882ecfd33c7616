// Faces of a character by texture offset: one of the 32 faces of an 8 x 4 face
// sheet shows on material FaceMaterialID of the face mesh. With testmode it
// steps through every face, one a second (a test aid).
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/math/Vector2.h"
#include "presentation/OwnMaterialSlot.h"
#include "presentation/eEmotion.h"

#include <vector>

namespace pf {
class Renderer;
class SceneObject;
class Material;
} // namespace pf

class csFacialUV : public pf::Component {
public:
    int iCountX = 8;
    int iCountY = 4;
    int FaceMaterialID = 1;
    eEmotion BaseFace = eEmotion::face_01;
    eEmotion CurFace = eEmotion::face_01;
    eEmotion OldFace = eEmotion::face_01;
    pf::Handle<pf::SceneObject> Meshrd; // the face mesh object
    pf::Handle<pf::Renderer> rd;
    bool testmode = false;
    std::vector<pf::Vector2> OffsetVL;

    void SetFace(eEmotion face);
    void SetFaceBase() { SetFace(BaseFace); }
    // nullptr until SaveValue has taken the renderer.
    pf::Material* GetFaceMatrial();
    // The authoring step (run by the scene builder): the table and the renderer.
    void SaveValue();

    void OnFrame() override;

private:
    OwnMaterialSlot m_Material;
};
