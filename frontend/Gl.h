// The OpenGL 3.3 core entry points the front end draws with. The system's GL
// library exports every core function, so they are linked, not looked up.
#pragma once

#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/glcorearb.h>
