/*
 * Resolves a font name, then walks the canvases the engine finds and sets that font on the texts
 * beneath them.
 */
#include "ui/UGUITextLabelALLChangeFont.h"

#include "foundation/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Font.h"
#include "platform/ui/Text.h"

#include <vector>

const pf::Font* UGUITextLabelALLChangeFont::LoadFont(const std::string& p_fontname) {
    pf::Font& font = pf::FontLibrary::Default();
    // FaceCount is checked first because FaceInfo(0) needs a face to read.
    if (p_fontname == "Default" || (font.FaceCount() > 0 && font.FaceInfo(0).family == p_fontname))
        return &font;
    return nullptr;
}

void UGUITextLabelALLChangeFont::AllFontChangeCustomProcess(const std::string& p_fontname) {
    const pf::Font* font = LoadFont(p_fontname);
    pf::Engine* engine = pf::Engine::Current();
    // A missing engine ends here too, under the same message.
    if (!font || !engine) {
        Debug::LogError("Font Null : {0}", p_fontname);
        return;
    }
    for (pf::Canvas* canvas : engine->FindAll<pf::Canvas>(true)) {
        // A fresh list per canvas keeps one canvas's texts out of the next.
        std::vector<pf::Text*> texts;
        canvas->Object().GetAllInChildren<pf::Text>(texts, true);
        for (pf::Text* t : texts)
            t->SetFont(font);
    }
}
