#pragma once

#include "platform/render/Texture.hpp"

#include <GLES3/gl3.h>

#include <future>

namespace glimmerpot
{

/// The device's copy of a texture, premultiplied by alpha.
class GlTexture
{
public:
    /// Starts decoding the texture's file, if it has one, on a thread of its own.
    /// `format` is the channel order to store: `GL_RGBA` or `GL_BGRA_EXT`.
    GlTexture(Texture& source, GLenum format);
    ~GlTexture();
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    /// Binds it to the active unit, after uploading whatever is outstanding.
    void Bind();
    /// Makes the bound texture's smaller copies, the first time.
    void EnsureMipmaps();
    bool IsAbandoned() const { return m_source.expired(); }

private:
    void Create(const Texture& source);

    std::weak_ptr<Texture> m_source;
    GLenum m_format;
    std::future<Pixels> m_decoded;
    GLuint m_name = 0;
    bool m_hasMipmaps = false;
};

} // namespace glimmerpot
