/*
 * Turns a frame's batches of quads into OpenGL calls, either on the window or on an offscreen
 * texture that is read back. Both ways go through Render, which sets the state of each batch and
 * then submits its quads. Programs and device textures are made on first request and kept in maps;
 * programs stay for the renderer's lifetime, while a texture's copy goes once its source is gone.
 * Draw also spreads the cost of new textures over frames, by uploading at most one decoded picture
 * ahead of the drawing.
 */
#include "platform/host/render/GlRenderer.hpp"

#include "platform/host/render/GlProgram.hpp"
#include "platform/host/render/GlTexture.hpp"

#include <GLES2/gl2ext.h>

#include <malloc.h>

#include <cstring>

namespace glimmerpot
{
namespace
{

constexpr std::array<GLuint, 6> QUAD_INDICES{0, 1, 2, 0, 2, 3};

/// Mesa's software rasteriser takes its fast path only for textures stored blue first.
GLenum FastestTextureFormat()
{
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions != nullptr && std::strstr(extensions, "GL_EXT_texture_format_BGRA8888") != nullptr ? GL_BGRA_EXT
                                                                                                         : GL_RGBA;
}

/// Left alone, the allocator soon serves blocks the size of an atlas page from its heaps and keeps them when freed.
void ReturnLargeBlocksToTheSystem()
{
    // Blocks from 1 MiB up get a mapping of their own, which goes back to the system when freed.
    // Setting the threshold also stops glibc from raising it by itself.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
}

void DescribeAttribute(GLuint index, GLint floats, std::size_t offset)
{
    // The attribute remembers the buffer that is bound to GL_ARRAY_BUFFER now, so that has to be
    // the vertex buffer.
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offset));
}

/// Mipmaps are slow in software, so they are sampled only by the batches that need them.
GLuint CreateMipmapSampler()
{
    GLuint sampler = 0;
    glGenSamplers(1, &sampler);
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return sampler;
}

void UploadIndices(std::size_t quads)
{
    std::vector<GLuint> indices;
    // Each quad has four vertices of its own, so quad 1 gets the indices 4, 5, 6, 4, 6, 7.
    for (GLuint quad = 0; quad < quads; ++quad)
        for (const GLuint corner : QUAD_INDICES)
            indices.push_back(quad * 4 + corner);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)), indices.data(),
                 GL_STATIC_DRAW);
}

std::string DefinesFor(const DrawState& state)
{
    // Without a material, repetition takes precedence: a state both repeated and untinted gets
    // REPEAT alone.
    if (state.material == nullptr)
        return state.repeated ? "#define REPEAT\n" : state.untinted ? "#define UNTINTED\n" : "";
    std::string defines;
    for (const std::string& keyword : state.material->GetKeywords())
        defines += "#define " + keyword + "\n";
    return defines;
}

/// Receives the drawing in place of the window while it exists.
class OffscreenTarget
{
public:
    OffscreenTarget(int width, int height, GLenum format)
    {
        glGenTextures(1, &m_storage);
        glBindTexture(GL_TEXTURE_2D, m_storage);
        glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width, height, 0, format, GL_UNSIGNED_BYTE, nullptr);
        glGenFramebuffers(1, &m_framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_storage, 0);
    }

    ~OffscreenTarget()
    {
        // Deleting the bound framebuffer makes OpenGL fall back to the default one, so later
        // drawing reaches the window again.
        glDeleteFramebuffers(1, &m_framebuffer);
        glDeleteTextures(1, &m_storage);
    }

    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

private:
    GLuint m_storage = 0;
    GLuint m_framebuffer = 0;
};

} // namespace

GlRenderer::GlRenderer() : m_textureFormat(FastestTextureFormat()), m_mipmapSampler(CreateMipmapSampler())
{
    ReturnLargeBlocksToTheSystem();
    glGenVertexArrays(1, &m_vertexArray);
    glGenBuffers(1, &m_vertexBuffer);
    glGenBuffers(1, &m_indexBuffer);
    // Bound first, because the vertex array records the index buffer and the attributes set below.
    glBindVertexArray(m_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
    DescribeAttribute(0, 2, offsetof(Vertex, position));
    DescribeAttribute(1, 2, offsetof(Vertex, uv));
    DescribeAttribute(2, 4, offsetof(Vertex, color));
}

GlRenderer::~GlRenderer()
{
    // The maps are destroyed after this body, and their textures and programs call OpenGL too, so
    // the context must outlast the whole destructor.
    glDeleteSamplers(1, &m_mipmapSampler);
    glDeleteBuffers(1, &m_indexBuffer);
    glDeleteBuffers(1, &m_vertexBuffer);
    glDeleteVertexArrays(1, &m_vertexArray);
}

void GlRenderer::Prefetch(Texture& texture)
{
    // Creating the copy is enough to start the decoding; the upload waits for a later frame.
    CopyOf(texture);
}

void GlRenderer::Draw(const Frame& frame)
{
    std::erase_if(m_textures, [](const auto& entry) { return entry.second->IsAbandoned(); });
    UploadOneDecoded();
    ReserveNewTextures(frame);
    Render(frame, static_cast<int>(frame.viewSize.x), static_cast<int>(frame.viewSize.y));
    for (const auto& [texture, copy] : m_textures)
        copy->ForgetUnwantedCopies();
}

Pixels GlRenderer::Capture(const Frame& frame, int width, int height)
{
    // The device reads the bottom row first, so the view is drawn upside down.
    const OffscreenTarget target(width, height, m_textureFormat);
    // The negative height turns the vertical scale 2 / height negative, which flips the picture.
    Render({{frame.viewSize.x, -frame.viewSize.y}, frame.batches, frame.covered}, width, height);

    Pixels pixels(width, height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.bytes.data());
    pixels.MakeOpaque();
    return pixels;
}

void GlRenderer::Render(const Frame& frame, int width, int height)
{
    glViewport(0, 0, width, height);
    glBindVertexArray(m_vertexArray);
    // The vertex array does not restore this binding, yet Submit's upload goes to whichever buffer
    // is bound here.
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    // Textures are premultiplied by alpha, so the source is added as it is: half-transparent
    // white, stored as 0.5, over black gives 0.5, not 0.25.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    if (!frame.covered)
    {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    for (const Batch& batch : frame.batches)
    {
        Apply(batch.state, frame.viewSize);
        Submit(batch.quads);
    }
}

void GlRenderer::Apply(const DrawState& state, Vec2 viewSize)
{
    const Sprite second = state.material != nullptr ? state.material->SecondTexture() : Sprite();
    BindTextures(state, second);

    const GlProgram& program = ProgramFor(state);
    program.Use(viewSize);
    program.SetPictures(state.picture, second ? second.Uv() : WHOLE_SPRITE);
    // After SetPictures, so that a material's own rectangle for the first picture wins.
    if (state.material != nullptr)
        program.SetProperties(*state.material);
    (state.blended ? glEnable : glDisable)(GL_BLEND);
}

void GlRenderer::BindTextures(const DrawState& state, const Sprite& second)
{
    // Unit 1 goes first so that unit 0 is the active one afterwards.
    glActiveTexture(GL_TEXTURE1);
    if (second)
        CopyOf(second.GetTexture()).Bind();
    else
        glBindTexture(GL_TEXTURE_2D, 0);

    glActiveTexture(GL_TEXTURE0);
    CopyOf(*state.texture).Bind(state.reduced);
    // A sampler overrides the texture's own filter and stays bound, so batches that are not
    // reduced have to remove it.
    glBindSampler(0, state.reduced ? m_mipmapSampler : 0);
}

void GlRenderer::Submit(const std::vector<Quad>& quads)
{
    if (quads.size() > m_indexedQuads)
    {
        // Doubling leaves room to grow: 100 quads index 200, and a later batch of 150 uploads no
        // indices. The indices depend on the count alone, so batches share them.
        m_indexedQuads = 2 * quads.size();
        UploadIndices(m_indexedQuads);
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads.size() * sizeof(Quad)), quads.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads.size() * QUAD_INDICES.size()), GL_UNSIGNED_INT, nullptr);
}

GlProgram& GlRenderer::ProgramFor(const DrawState& state)
{
    const Shader& shader = state.material != nullptr ? state.material->GetShader() : Shader::Load(Shader::DEFAULT);
    const std::string defines = DefinesFor(state);
    // The defines are part of the key, so one shader has a program for each set of keywords. If
    // compiling throws, the entry stays empty and the next request tries again.
    auto& program = m_programs[defines + shader.Name()];
    if (!program)
        program = std::make_unique<GlProgram>(shader, defines);
    return *program;
}

void GlRenderer::ReserveNewTextures(const Frame& frame)
{
    // The reduced batches first, so that a texture that some of them use gets room for its smaller copies.
    for (const bool reduced : {true, false})
        for (const Batch& batch : frame.batches)
            if (batch.state.reduced == reduced)
                CopyOf(*batch.state.texture).Reserve(reduced);
}

void GlRenderer::UploadOneDecoded()
{
    for (const auto& [texture, copy] : m_textures)
        if (copy->UploadIfDecoded())
            return;
}

GlTexture& GlRenderer::CopyOf(Texture& texture)
{
    // The map owns the copy, so the reference holds until Draw erases the abandoned entries.
    auto& copy = m_textures[&texture];
    if (!copy)
        copy = std::make_unique<GlTexture>(texture, m_textureFormat);
    return *copy;
}

} // namespace glimmerpot
