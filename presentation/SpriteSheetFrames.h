// The frame table of a sprite sheet: for iCountX columns by iCountY rows, entry
// r x iCountX + c is the texture offset (c / iCountX, r / iCountY).
#pragma once

#include "platform/math/Vector2.h"

#include <vector>

// Empty (and logged) for a count below 1.
std::vector<pf::Vector2> BuildFrameOffsets(int iCountX, int iCountY);
