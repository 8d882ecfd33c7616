// Layers of scene objects as the physics world reads them: 32 layers, a
// symmetric table of which layers collide, and masks of layers for queries.
#pragma once

#include <cstdint>

namespace pf {

inline constexpr int kLayerCount = 32;
inline constexpr int kLayerDefault = 0;
// Objects on this layer are skipped by rays cast with the default mask.
inline constexpr int kLayerIgnoreRays = 2;
// Interface elements, drawn by the interface camera only.
inline constexpr int kLayerInterface = 5;

inline constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;
inline constexpr std::uint32_t kDefaultRayLayers = kAllLayers & ~(1u << kLayerIgnoreRays);

constexpr std::uint32_t LayerBit(int layer) {
    return layer >= 0 && layer < kLayerCount ? 1u << layer : 0u;
}

} // namespace pf
