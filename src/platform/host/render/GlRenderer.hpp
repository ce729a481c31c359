#pragma once

#include "platform/render/IRenderer.hpp"

#include <map>
#include <memory>
#include <string>

namespace glimmerpot
{

class GlProgram;
class GlTexture;
class Sprite;

/// Draws with OpenGL ES 3. The context must be current for as long as the renderer exists.
class GlRenderer final : public IRenderer
{
public:
    GlRenderer();
    ~GlRenderer() override;

    void Prefetch(Texture& texture) override;
    void Draw(const Frame& frame) override;
    Pixels Capture(const Frame& frame, int width, int height) override;

    /// How many textures the device holds or is decoding.
    std::size_t TextureCount() const { return m_textures.size(); }

private:
    void Render(const Frame& frame, int width, int height);
    void Apply(const DrawState& state, Vec2 viewSize);
    void BindTextures(const DrawState& state, const Sprite& second);
    void Submit(const std::vector<Quad>& quads);
    GlProgram& ProgramFor(const DrawState& state);
    /// Sets aside the memory of the frame's new textures while their pictures may still be decoding.
    void ReserveNewTextures(const Frame& frame);
    /// A texture that was fetched in advance costs a frame of its own instead of the frame that first draws it.
    void UploadOneDecoded();
    GlTexture& CopyOf(Texture& texture);

    unsigned m_textureFormat;
    unsigned m_vertexArray = 0;
    unsigned m_vertexBuffer = 0;
    unsigned m_indexBuffer = 0;
    unsigned m_mipmapSampler = 0;
    std::size_t m_indexedQuads = 0;
    std::map<std::string, std::unique_ptr<GlProgram>> m_programs;
    /// A copy's weak pointer keeps its texture's address from being reused.
    std::map<const Texture*, std::unique_ptr<GlTexture>> m_textures;
};

} // namespace glimmerpot
