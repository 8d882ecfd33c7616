// The axis a scenery track runs along.
#pragma once

enum class eAxis : int { x = 0, y, z };
