/*
 * Records where the pixels of a texture come from: a file, a picture in memory, or patches written
 * later. No file is read here. Patches queue up in the order written until they are taken.
 */
#include "platform/render/Texture.hpp"

#include <utility>

namespace glimmerpot
{
namespace
{

bool CoversFully(const Pixels& pixels)
{
    // Alpha is the fourth byte of each pixel. One value below 255 is enough to make the picture
    // count as not opaque.
    for (std::size_t alpha = 3; alpha < pixels.bytes.size(); alpha += Pixels::CHANNELS)
        if (pixels.bytes[alpha] != 255)
            return false;
    return true;
}

} // namespace

std::shared_ptr<Texture> Texture::FromFile(std::string path, int width, int height, bool opaque,
                                           std::vector<std::string> smaller)
{
    auto texture = Blank(width, height);
    texture->m_file = std::move(path);
    texture->m_smallerFiles = std::move(smaller);
    texture->m_opaque = opaque;
    return texture;
}

std::shared_ptr<Texture> Texture::FromPixels(Pixels pixels)
{
    auto texture = Blank(pixels.width, pixels.height);
    // This must look at the pixels before they are moved away on the next line.
    texture->m_opaque = CoversFully(pixels);
    texture->m_pixels = std::move(pixels);
    return texture;
}

std::shared_ptr<Texture> Texture::Blank(int width, int height)
{
    return std::make_shared<Texture>(width, height);
}

Texture::Texture(int width, int height) : m_width(width), m_height(height) {}

void Texture::Write(Patch patch)
{
    m_patches.push_back(std::move(patch));
}

std::vector<Texture::Patch> Texture::TakePatches()
{
    // The queue is left empty, so each patch is handed out only once.
    return std::exchange(m_patches, {});
}

} // namespace glimmerpot
