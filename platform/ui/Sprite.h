// A picture to draw in an interface image: a named region of a texture. Shared
// and immutable once made; the front end loads the texture by its name.
#pragma once

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

#include <memory>
#include <string>

namespace pf {

struct Sprite {
    std::string name;
    std::string texture; // resource name of the texture
    Rect region;         // pixels within the texture
    Vector2 pivot{0.5f, 0.5f};

    Vector2 Size() const { return region.Size(); }
};

using SpriteRef = std::shared_ptr<const Sprite>;

inline SpriteRef MakeSprite(std::string name, std::string texture, Rect region) {
    return std::make_shared<const Sprite>(Sprite{std::move(name), std::move(texture), region, {0.5f, 0.5f}});
}

} // namespace pf
