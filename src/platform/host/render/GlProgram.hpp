#pragma once

#include "platform/render/Material.hpp"

#include <GLES3/gl3.h>

namespace glimmerpot
{

/// A shader compiled with one set of keywords.
class GlProgram
{
public:
    /// Throws with the compiler's message when the shader is faulty.
    GlProgram(const Shader& shader, const std::string& defines);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    /// Makes this the current program, drawing a view of that size.
    void Use(Vec2 viewSize) const;
    /// Hands over where the two pictures lie in their textures.
    void SetPictures(const Rect& first, const Rect& second) const;
    void SetProperties(const Material& material) const;

private:
    struct Uniform
    {
        std::string name;
        GLint location;
        GLenum type;
    };

    void Attach(GLenum stage, const std::string& name, const std::string& source) const;
    void FindProperties();

    GLuint m_program;
    GLint m_worldToClip = -1;
    GLint m_firstPicture = -1;
    GLint m_secondPicture = -1;
    std::vector<Uniform> m_properties;
};

} // namespace glimmerpot
