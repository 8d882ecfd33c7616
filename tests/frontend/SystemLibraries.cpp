// The system's video stack (SDL's video drivers, Mesa, LLVM) keeps a few
// allocations for the life of the process and unloads its libraries when the
// last window closes, which leaves the leak checker with stacks it cannot
// name. The tests keep those libraries loaded and tell the checker to ignore
// what they hold; leaks in our own code are still reported.
#include "SystemLibraries.h"

#include <dlfcn.h>
#include <link.h>

#include <cstddef>

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libEGL_mesa.so\n"
           "leak:libGLX_mesa.so\n"
           "leak:swrast_dri.so\n"
           "leak:libgallium\n"
           "leak:libLLVM\n"
           "leak:libglapi.so\n"
           "leak:libgbm.so\n"
           "leak:libEGL.so\n"
           "leak:libGLdispatch.so\n"
           "leak:libSDL2\n"
           "leak:libdbus\n";
}

namespace pixels {

void PinLoadedLibraries() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) -> int {
            if (info->dlpi_name && info->dlpi_name[0] != '\0')
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

} // namespace pixels
