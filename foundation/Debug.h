// The game's own logging class. Every log call of the game goes through it and
// is silent; the few texts that must reach an operator use pf::EngineLog.
#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace pf {
class SceneObject;
}

class Debug {
public:
    template <class... A> static void Log(const A&...) {}
    template <class... A> static void LogCat(const A&...) {}
    template <class... A> static void LogError(const A&...) {}
    template <class... A> static void LogFormat(const A&...) {}
    template <class... A> static void LogWarning(const A&...) {}
    template <class... A> static void LogWarningCat(const A&...) {}
    template <class... A> static void LogWarningFormat(const A&...) {}
    template <class... A> static void LogErrorFormat(const A&...) {}
    template <class... A> static void LogException(const A&...) {}
    template <class... A> static void Assert(const A&...) {}

    // The engine has no debug console or gizmo drawing; these keep their
    // callers' shape and do nothing.
    static bool isDebugBuild() {
#ifdef NDEBUG
        return false;
#else
        return true;
#endif
    }
    static bool developerConsoleVisible() {
        return s_ConsoleVisible;
    }
    static void setDeveloperConsoleVisible(bool visible) {
        s_ConsoleVisible = visible;
    }
    static void ClearDeveloperConsole() {}
    static void Break() {}
    static void DebugBreak() {}
    static void DrawLine(const pf::Vector3&, const pf::Vector3&, const pf::Color& = pf::Color::White(),
                         float = 0.f, bool = true) {}
    static void DrawRay(const pf::Vector3&, const pf::Vector3&, const pf::Color& = pf::Color::White(),
                        float = 0.f, bool = true) {}

private:
    static inline bool s_ConsoleVisible = false;
};
