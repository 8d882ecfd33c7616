// A linked GLSL program. A shader that fails to compile or link logs its
// compiler output and leaves the program invalid (drawing with it does nothing).
#pragma once

#include "frontend/Gl.h"

#include <string>

namespace fe {

class GlProgram {
public:
    GlProgram(std::string name, const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    bool Valid() const { return m_Id != 0; }
    GLuint Id() const { return m_Id; }
    // -1 when the program has no such uniform (GL ignores writes to -1).
    GLint Uniform(const char* name) const;
    void Use() const { glUseProgram(m_Id); }

private:
    std::string m_Name;
    GLuint m_Id = 0;
};

} // namespace fe
