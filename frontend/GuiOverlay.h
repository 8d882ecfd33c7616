// The immediate-mode GUI of the frame through Dear ImGui: the commands the
// components gave in their GUI pass (developer buttons and labels, the screen
// fade), drawn over the interface by depth, deepest first.
#pragma once

#include "frontend/TextureCache.h"

union SDL_Event;
struct SDL_Window;
struct ImGuiContext;

namespace pf {
class ImmediateGui;
}

namespace fe {

class GuiOverlay {
public:
    GuiOverlay(SDL_Window* window, void* glContext, TextureCache& textures);
    ~GuiOverlay();
    GuiOverlay(const GuiOverlay&) = delete;
    GuiOverlay& operator=(const GuiOverlay&) = delete;

    // Lets ImGui see a window event; true when ImGui wants the pointer for itself.
    bool ProcessEvent(const SDL_Event& event);
    bool WantsPointer() const;

    // Draws the frame's commands into the bound framebuffer (width x height pixels).
    void Draw(const pf::ImmediateGui* gui, int width, int height);

private:
    TextureCache& m_Textures;
    ImGuiContext* m_Context = nullptr;
};

} // namespace fe
