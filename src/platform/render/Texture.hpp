#pragma once

#include "platform/render/Pixels.hpp"

#include <memory>
#include <string>
#include <vector>

namespace glimmerpot
{

/// A picture that sprites are cut from. It only says where its pixels come from: the renderer fetches
/// them when it needs them and frees its copy once the texture is gone.
class Texture : public std::enable_shared_from_this<Texture>
{
public:
    /// Pixels written to a texture and not yet handed to the renderer.
    struct Patch
    {
        int x = 0;
        int y = 0;
        Pixels pixels;
    };

    /// `smaller` names the files of its smaller copies, each half the size of the one before.
    static std::shared_ptr<Texture> FromFile(std::string path, int width, int height, bool opaque,
                                             std::vector<std::string> smaller = {});
    static std::shared_ptr<Texture> FromPixels(Pixels pixels);
    /// A texture whose content is undefined until it is written.
    static std::shared_ptr<Texture> Blank(int width, int height);

    Texture(int width, int height);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    /// Whether every pixel covers fully, so that it can be drawn without blending.
    bool IsOpaque() const { return m_opaque; }
    /// The picture file; empty for other textures.
    const std::string& File() const { return m_file; }
    /// The files of the smaller copies that were baked beside the picture file; may be empty.
    const std::vector<std::string>& SmallerFiles() const { return m_smallerFiles; }
    /// What `FromPixels` was given; empty for other textures.
    const Pixels& GetPixels() const { return m_pixels; }

    void Write(Patch patch);
    std::vector<Patch> TakePatches();

private:
    int m_width;
    int m_height;
    bool m_opaque = false;
    std::string m_file;
    std::vector<std::string> m_smallerFiles;
    Pixels m_pixels;
    std::vector<Patch> m_patches;
};

} // namespace glimmerpot
