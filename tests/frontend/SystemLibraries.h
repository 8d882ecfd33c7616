// Keeps the libraries loaded now in memory until the process ends (see SystemLibraries.cpp).
#pragma once

namespace pixels {

void PinLoadedLibraries();

} // namespace pixels
