/*
 * Builds a GL program from a vertex and a fragment source and owns its id. Compile and link errors
 * are logged with the program's name and GL's own message, not thrown. An id of 0 stands for no
 * program: Uniform then answers -1 and the destructor deletes nothing.
 */
#include "frontend/GlProgram.h"

#include "platform/log/EngineLog.h"

#include <vector>

namespace fe {
namespace {

std::string InfoLog(GLuint object, bool program) {
    GLint length = 0;
    if (program)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // At least one zero byte, so an empty log still reads as a terminated string.
    std::vector<char> text(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    if (program)
        glGetProgramInfoLog(object, length, nullptr, text.data());
    else
        glGetShaderInfoLog(object, length, nullptr, text.data());
    return text.data();
}

GLuint Compile(const std::string& name, GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        pf::EngineLog::Error("front end: shader " + name + " does not compile: " + InfoLog(shader, false));
        glDeleteShader(shader);
        // GL never gives 0 to a real shader, so it can mark the failure.
        return 0;
    }
    return shader;
}

} // namespace

GlProgram::GlProgram(std::string name, const char* vertexSource, const char* fragmentSource)
    : m_Name(std::move(name)) {
    GLuint vs = Compile(m_Name, GL_VERTEX_SHADER, vertexSource);
    // Compiled even if the vertex shader failed, so one run reports the errors of both.
    GLuint fs = Compile(m_Name, GL_FRAGMENT_SHADER, fragmentSource);
    if (vs && fs) {
        m_Id = glCreateProgram();
        glAttachShader(m_Id, vs);
        glAttachShader(m_Id, fs);
        glLinkProgram(m_Id);
        GLint ok = GL_FALSE;
        glGetProgramiv(m_Id, GL_LINK_STATUS, &ok);
        if (ok != GL_TRUE) {
            // The log belongs to the program and has to be read before the delete.
            pf::EngineLog::Error("front end: shader " + m_Name + " does not link: " + InfoLog(m_Id, true));
            glDeleteProgram(m_Id);
            m_Id = 0;
        }
    }
    // A shader attached to a live program is only marked here; GL frees it along with the program.
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
}

GlProgram::~GlProgram() {
    if (m_Id) glDeleteProgram(m_Id);
}

GLint GlProgram::Uniform(const char* name) const {
    // The glUniform calls silently ignore location -1.
    return m_Id ? glGetUniformLocation(m_Id, name) : -1;
}

} // namespace fe
