/*
 * Draws the commands collected by the game's immediate GUI with Dear ImGui, using its SDL2 and
 * OpenGL 3 backends. Events go in through ProcessEvent, and Draw then runs one complete ImGui
 * frame, from NewFrame to Render, which paints straight into the foreground draw list without any
 * ImGui windows. Each method makes this overlay's own ImGui context current before it uses ImGui.
 */
#include "frontend/GuiOverlay.h"

#include "platform/gui/ImmediateGui.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

namespace fe {
namespace {

// ImGui clamps each channel to 0..1 and packs it into 8 bits.
ImU32 ToImColor(const pf::Color& c) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a));
}

} // namespace

// The GL context must be current here. The texture cache is kept by reference and has to outlive
// the overlay.
GuiOverlay::GuiOverlay(SDL_Window* window, void* glContext, TextureCache& textures) : m_Textures(textures) {
    IMGUI_CHECKVERSION();
    m_Context = ImGui::CreateContext();
    ImGui::SetCurrentContext(m_Context);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr; // no layout file next to the game
    io.LogFilename = nullptr;
    ImGui::StyleColorsDark();
    ImGui_ImplSDL2_InitForOpenGL(window, glContext);
    ImGui_ImplOpenGL3_Init("#version 330 core");
}

GuiOverlay::~GuiOverlay() {
    // The backends keep their state in the ImGui context, so they shut down before it is
    // destroyed.
    ImGui::SetCurrentContext(m_Context);
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext(m_Context);
}

bool GuiOverlay::ProcessEvent(const SDL_Event& event) {
    ImGui::SetCurrentContext(m_Context);
    ImGui_ImplSDL2_ProcessEvent(&event);
    return WantsPointer();
}

// ImGui works this flag out in NewFrame, so the answer dates from the last Draw that had commands.
bool GuiOverlay::WantsPointer() const {
    ImGui::SetCurrentContext(m_Context);
    return ImGui::GetIO().WantCaptureMouse;
}

void GuiOverlay::Draw(const pf::ImmediateGui* gui, int width, int height) {
    // Returning before NewFrame keeps NewFrame and Render paired.
    if (!gui || gui->Commands().empty()) return;
    ImGui::SetCurrentContext(m_Context);
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGuiIO& io = ImGui::GetIO();
    // Draw in the frame target's pixels, whatever the window's size.
    io.DisplaySize = ImVec2(static_cast<float>(width), static_cast<float>(height));
    // The SDL backend's NewFrame has just written the window's own size and scale into these
    // fields, and ImGui::NewFrame reads them next, so they can only be replaced between the two
    // calls.
    io.DisplayFramebufferScale = ImVec2(1.f, 1.f);
    ImGui::NewFrame();
    ImDrawList* list = ImGui::GetForegroundDrawList();
    const ImVec2 mouse = io.MousePos;
    for (const pf::ImmediateGui::Command* c : gui->DrawOrder()) {
        const ImVec2 a(c->rect.XMin(), c->rect.YMin()), b(c->rect.XMax(), c->rect.YMax());
        switch (c->kind) {
        case pf::ImmediateGui::Command::Kind::Texture: {
            const GLuint id = m_Textures.Get(c->texture);
            // Textures sit bottom row first; GUI space runs top down.
            list->AddImage(reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(id)), a, b,
                           ImVec2(0.f, 1.f), ImVec2(1.f, 0.f), ToImColor(c->color));
            break;
        }
        case pf::ImmediateGui::Command::Kind::Label:
            // Text that is longer than its rectangle is cut off at the edge.
            list->PushClipRect(a, b, true);
            list->AddText(a, ToImColor(c->color), c->text.c_str());
            list->PopClipRect();
            break;
        case pf::ImmediateGui::Command::Kind::Button: {
            // The right and bottom edges are left out, so of two buttons that touch only one
            // lights up.
            const bool hover = mouse.x >= a.x && mouse.x < b.x && mouse.y >= a.y && mouse.y < b.y;
            const ImGuiStyle& style = ImGui::GetStyle();
            list->AddRectFilled(
                a, b, ImGui::GetColorU32(style.Colors[hover ? ImGuiCol_ButtonHovered : ImGuiCol_Button]),
                style.FrameRounding);
            const ImVec2 size = ImGui::CalcTextSize(c->text.c_str());
            list->PushClipRect(a, b, true);
            // Centres the text: on a button from x = 100 to 200, text 40 wide starts at (100 + 200
            // - 40) / 2 = 130.
            list->AddText(ImVec2((a.x + b.x - size.x) * 0.5f, (a.y + b.y - size.y) * 0.5f),
                          ImGui::GetColorU32(ImGuiCol_Text), c->text.c_str());
            list->PopClipRect();
            break;
        }
        }
    }
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

} // namespace fe
