// A loaded scene: a name and the objects that belong to it. The engine owns
// scenes and objects; the persistent scene holds objects that survive loads.
#pragma once

#include <string>

namespace pf {

class Scene {
public:
    explicit Scene(std::string name, bool persistent = false)
        : m_Name(std::move(name)), m_Persistent(persistent) {}
    const std::string& Name() const { return m_Name; }
    bool IsPersistent() const { return m_Persistent; }
    bool IsLoaded() const { return m_Loaded; }

private:
    friend class Engine;
    std::string m_Name;
    bool m_Persistent;
    bool m_Loaded = true;
};

} // namespace pf
