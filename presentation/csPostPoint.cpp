/*
 * Sets the pop size even without a text; the colour needs one to be found.
 */
#include "presentation/csPostPoint.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"

void csPostPoint::OnStart() {
    if (!m_PointText) m_PointText = Object().Get<pf::Text>();
    m_PopSize = {2.f, 2.f, 2.f};
    if (pf::Text* text = m_PointText.Get()) {
        m_TextColor = text->GetColor();
        text->SetEnabled(false);
    }
}
