#include "platform/host/render/GlTexture.hpp"

#include "platform/host/render/PictureCodec.hpp"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <utility>

namespace glimmerpot
{
namespace
{

/// Premultiplies by alpha and puts the channels in the device's order, in place.
void ConvertForDevice(std::uint8_t* begin, std::uint8_t* end, GLenum format)
{
    const bool swapped = format != GL_RGBA;
    for (std::uint8_t* pixel = begin; pixel != end; pixel += Pixels::CHANNELS)
    {
        const unsigned alpha = pixel[3];
        const unsigned first = pixel[swapped ? 2 : 0];
        const unsigned third = pixel[swapped ? 0 : 2];
        pixel[0] = static_cast<std::uint8_t>((first * alpha + 127) / 255);
        pixel[1] = static_cast<std::uint8_t>((pixel[1] * alpha + 127) / 255);
        pixel[2] = static_cast<std::uint8_t>((third * alpha + 127) / 255);
    }
}

Pixels ForDevice(Pixels pixels, GLenum format)
{
    ConvertForDevice(pixels.bytes.data(), pixels.bytes.data() + pixels.bytes.size(), format);
    return pixels;
}

/// Each band is converted on the thread that decoded it.
Pixels DecodeFile(const std::string& path, GLenum format)
{
    return PictureCodec::LoadPng(
        path, [format](std::uint8_t* begin, std::uint8_t* end) { ConvertForDevice(begin, end, format); });
}

bool IsReady(const std::future<Pixels>& decoding)
{
    return decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

/// The size of a texture's level that the device expects.
int LevelSide(int side, int level)
{
    return std::max(1, side >> level);
}

} // namespace

GlTexture::GlTexture(Texture& source, GLenum format) : m_source(source.weak_from_this()), m_format(format)
{
    if (!source.File().empty())
        m_decoded = std::async(std::launch::async, DecodeFile, source.File(), format);
    for (const std::string& file : source.SmallerFiles())
        m_decodedSmaller.push_back(std::async(std::launch::async, DecodeFile, file, format));
}

GlTexture::~GlTexture()
{
    glDeleteTextures(1, &m_name);
}

void GlTexture::Bind(bool reduced)
{
    const auto source = m_source.lock();
    Reserve(reduced);
    // Bound before the fill: the room may have been reserved in an earlier frame, with another texture bound since.
    glBindTexture(GL_TEXTURE_2D, m_name);
    if (!std::exchange(m_filled, true))
        Fill(*source);
    m_bound = true;
    for (Texture::Patch& patch : source->TakePatches())
    {
        const Pixels pixels = ForDevice(std::move(patch.pixels), m_format);
        glTexSubImage2D(GL_TEXTURE_2D, 0, patch.x, patch.y, pixels.width, pixels.height, m_format, GL_UNSIGNED_BYTE,
                        pixels.bytes.data());
    }
    if (reduced)
        EnsureMipmaps(*source);
}

void GlTexture::Reserve(bool withSmallerCopies)
{
    if (m_name != 0)
        return;
    const auto source = m_source.lock();
    glGenTextures(1, &m_name);
    glBindTexture(GL_TEXTURE_2D, m_name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The device makes room for the smaller copies at once only if it is told of them before the first level
    // arrives; adding them afterwards moves the whole texture. They cost a third more memory, so only a texture
    // that is drawn reduced from the start gets that room.
    if (withSmallerCopies && !source->SmallerFiles().empty())
    {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<GLint>(source->SmallerFiles().size()));
    }
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(m_format), source->Width(), source->Height(), 0, m_format,
                 GL_UNSIGNED_BYTE, nullptr);
    // Only the batches that need the smaller copies sample them, through a sampler of their own.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

bool GlTexture::UploadIfDecoded()
{
    const auto source = m_source.lock();
    if (m_filled || !source || !m_decoded.valid() || !IsReady(m_decoded))
        return false;
    Reserve(false);
    glBindTexture(GL_TEXTURE_2D, m_name);
    m_filled = true;
    Fill(*source);
    return true;
}

void GlTexture::ForgetUnwantedCopies()
{
    if (m_bound && std::ranges::all_of(m_decodedSmaller, IsReady))
        m_decodedSmaller.clear();
}

void GlTexture::EnsureMipmaps(const Texture& source)
{
    if (std::exchange(m_hasMipmaps, true))
        return;
    if (!source.SmallerFiles().empty())
        return UploadSmallerCopies(source);
    // In still smaller copies the sprites of an atlas would run into each other.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 2);
    glGenerateMipmap(GL_TEXTURE_2D);
}

void GlTexture::UploadSmallerCopies(const Texture& source)
{
    const std::vector<std::string>& files = source.SmallerFiles();
    for (std::size_t index = 0; index < files.size(); ++index)
    {
        const int level = static_cast<int>(index) + 1;
        const Pixels pixels =
            index < m_decodedSmaller.size() ? m_decodedSmaller[index].get() : DecodeFile(files[index], m_format);
        if (pixels.width != LevelSide(source.Width(), level) || pixels.height != LevelSide(source.Height(), level))
            throw std::runtime_error("the picture " + files[index] + " is not the size of its level");
        glTexImage2D(GL_TEXTURE_2D, level, static_cast<GLint>(m_format), pixels.width, pixels.height, 0, m_format,
                     GL_UNSIGNED_BYTE, pixels.bytes.data());
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<GLint>(files.size()));
    m_decodedSmaller.clear();
}

void GlTexture::Fill(const Texture& source)
{
    const Pixels pixels = m_decoded.valid() ? m_decoded.get() : ForDevice(source.GetPixels(), m_format);
    if (pixels.bytes.empty())
        return;
    if (pixels.width != source.Width() || pixels.height != source.Height())
        throw std::runtime_error("the picture " + source.File() + " is not the size that its atlas says");
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, pixels.width, pixels.height, m_format, GL_UNSIGNED_BYTE,
                    pixels.bytes.data());
}

} // namespace glimmerpot
