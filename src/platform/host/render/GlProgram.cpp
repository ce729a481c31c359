/*
 * Builds one program from the shared vertex shader, a set of defines and a shader's own source,
 * then feeds its uniforms for each batch. Construction compiles, links and looks up the locations
 * that the setters rely on. Use has to come before SetPictures and SetProperties, because OpenGL
 * writes uniforms to the current program. SetProperties comes last, since a material may replace
 * the first picture's rectangle.
 */
#include "platform/host/render/GlProgram.hpp"

#include <stdexcept>

namespace glimmerpot
{
namespace
{

// Lower precisions make a software rasteriser convert every value, which costs more than it saves.
constexpr const char* PREAMBLE = "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n";

void SetRectangle(GLint location, const Rect& area)
{
    // Sent as corner and size: an area from (0.25, 0.5) to (0.75, 1) becomes (0.25, 0.5, 0.5,
    // 0.5).
    glUniform4f(location, area.min.x, area.min.y, area.max.x - area.min.x, area.max.y - area.min.y);
}

} // namespace

GlProgram::GlProgram(const Shader& shader, const std::string& defines) : m_program(glCreateProgram())
{
    Attach(GL_VERTEX_SHADER, shader.Name(), PREAMBLE + Shader::Load("Shaders/Vertex").Source());
    // The version line has to open the source, and the defines precede the common part so that
    // they take effect there too.
    Attach(GL_FRAGMENT_SHADER, shader.Name(),
           PREAMBLE + defines + Shader::Load("Shaders/Common").Source() + shader.Source());
    glLinkProgram(m_program);
    GLint linked = GL_FALSE;
    glGetProgramiv(m_program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE)
        throw std::runtime_error("the shader \"" + shader.Name() + "\" does not link");

    m_worldToClip = glGetUniformLocation(m_program, "_WorldToClip");
    m_firstPicture = glGetUniformLocation(m_program, "_TexcoordAtlas");
    m_secondPicture = glGetUniformLocation(m_program, "_TexcoordAtlas2");
    // The program must be current for its sampler to be set; unit 1 is where the renderer binds
    // the second picture.
    glUseProgram(m_program);
    glUniform1i(glGetUniformLocation(m_program, "_MainTex2"), 1);
    FindProperties();
}

GlProgram::~GlProgram()
{
    glDeleteProgram(m_program);
}

void GlProgram::Use(Vec2 viewSize) const
{
    glUseProgram(m_program);
    glUniform2f(m_worldToClip, 2 / viewSize.x, 2 / viewSize.y);
}

void GlProgram::SetPictures(const Rect& first, const Rect& second) const
{
    SetRectangle(m_firstPicture, first);
    SetRectangle(m_secondPicture, second);
}

void GlProgram::SetProperties(const Material& material) const
{
    for (const Uniform& uniform : m_properties)
    {
        // This rectangle is a vec4 like the properties and so is in the list; without the check, a
        // material lacking it would overwrite what SetPictures sent.
        if (uniform.location == m_firstPicture && !material.HasProperty(uniform.name))
            continue;
        const Material::Vector value = material.GetVector(uniform.name);
        if (uniform.type == GL_FLOAT)
            glUniform1f(uniform.location, value[0]);
        else
            glUniform4fv(uniform.location, 1, value.data());
    }
}

void GlProgram::Attach(GLenum stage, const std::string& name, const std::string& source) const
{
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    GLint compiled = GL_FALSE;
    std::array<char, 1024> log{};
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(m_program, shader);
    // The shader is only marked here and lives on until the program lets go of it.
    glDeleteShader(shader);
    if (compiled == GL_FALSE)
        throw std::runtime_error("the shader \"" + name + "\" does not compile: " + log.data());
}

void GlProgram::FindProperties()
{
    GLint count = 0;
    glGetProgramiv(m_program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index)
    {
        std::array<char, 64> name{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(m_program, static_cast<GLuint>(index), name.size(), nullptr, &size, &type, name.data());
        const GLint location = glGetUniformLocation(m_program, name.data());
        // Samplers and the vec2 scale drop out by their type.
        if ((type == GL_FLOAT || type == GL_FLOAT_VEC4) && location != m_secondPicture)
            m_properties.push_back({name.data(), location, type});
    }
}

} // namespace glimmerpot
