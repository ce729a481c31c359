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
    /// Starts decoding the texture's file and its smaller copies, if it has them, on threads of their own.
    /// `format` is the channel order to store: `GL_RGBA` or `GL_BGRA_EXT`.
    GlTexture(Texture& source, GLenum format);
    ~GlTexture();
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    /// Binds it to the active unit, after uploading whatever is outstanding. A texture bound `reduced` gets its
    /// smaller copies, the first time: the baked ones if there are, else made here.
    void Bind(bool reduced = false);
    /// Has the device set aside the texture's memory, which takes longer than filling it. Nothing once it has.
    void Reserve(bool withSmallerCopies);
    /// Uploads the decoded picture ahead of its first use; false if there was nothing to upload yet.
    bool UploadIfDecoded();
    /// Called after each frame. Smaller copies that were decoded in advance but not wanted by the first frame
    /// that drew the texture are forgotten; should they be wanted later, they are read again.
    void ForgetUnwantedCopies();
    bool IsAbandoned() const { return m_source.expired(); }

private:
    /// Writes the picture into the bound texture, once it has been decoded.
    void Fill(const Texture& source);
    void EnsureMipmaps(const Texture& source);
    void UploadSmallerCopies(const Texture& source);

    std::weak_ptr<Texture> m_source;
    GLenum m_format;
    std::future<Pixels> m_decoded;
    std::vector<std::future<Pixels>> m_decodedSmaller;
    GLuint m_name = 0;
    bool m_filled = false;
    bool m_bound = false;
    bool m_hasMipmaps = false;
};

} // namespace glimmerpot
