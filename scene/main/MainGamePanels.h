// The interface root of the main scene: the canvas (laid out for a 1080x1920
// portrait screen), the title panel with its start button, one panel object
// for each filled slot of the screen-flow controller's table, the daily-gift
// panel, the yes/no message panel and the request spinner. Screens that are
// not built yet are empty panel objects in their slots.
#pragma once

#include "platform/math/Vector2.h"

#include <array>

namespace pf {
class Button;
class Canvas;
class Component;
class Engine;
class SceneObject;
class Text;
} // namespace pf

class cs321Ok;
class csMessagePanel;
class csUIControl;
class LoadingCircle;
class PlayingPanel_Com;
class ScrollPagePanelUI_Com;

namespace scene {

inline constexpr pf::Vector2 kReferenceResolution{1080.f, 1920.f};
inline constexpr int kSlotCount = 19;

struct MainGamePanels {
    pf::SceneObject* canvas = nullptr;
    pf::SceneObject* title = nullptr;
    pf::Button* startButton = nullptr;
    pf::Text* startLabel = nullptr;
    std::array<pf::SceneObject*, kSlotCount> slots{}; // by eUI; 14 and 15 stay empty
    std::array<pf::Component*, kSlotCount> slotComponents{};
    PlayingPanel_Com* playing = nullptr;
    ScrollPagePanelUI_Com* stageMap = nullptr;
    cs321Ok* startSignal = nullptr;
    pf::Component* successPanel = nullptr;
    pf::Component* dailyGift = nullptr;
    csMessagePanel* message = nullptr;
};

// The root canvas, fitted to the reference resolution.
pf::Canvas& BuildRootCanvas(pf::Engine& engine);
// The title, the slot panels, the daily-gift panel and the message panel, in drawing order.
MainGamePanels BuildPanels(pf::Engine& engine, pf::SceneObject& canvas);
// Over everything else on the canvas: build it after the dialog service.
LoadingCircle& BuildLoadingCircle(pf::Engine& engine, pf::SceneObject& canvas);

// The controller's panel links, its title links and the start button's click.
void LinkPanels(csUIControl& ui, const MainGamePanels& panels);

} // namespace scene
