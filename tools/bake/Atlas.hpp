#pragma once

#include "tools/bake/Page.hpp"

namespace glimmerpot::bake
{
/// The sprites of one art folder, packed into pages.
class Atlas
{
public:
    /// The smaller copies baked beside each page, for sprites drawn far below their size. In still smaller ones
    /// the sprites of a page would run into each other.
    static constexpr int SMALLER_COPIES = 2;

    Atlas(std::string name, std::vector<BakedSprite> sprites);

    const std::vector<Page>& Pages() const { return m_pages; }

    /// Changes whenever any of the atlas's files would.
    std::string Fingerprint() const;

    /// Writes the pages and their index into `folder`.
    void Write(const Path& folder) const;

private:
    std::string Index() const;
    /// Level 0 is the page itself, the others its smaller copies.
    std::string PageFile(std::size_t index, int level = 0) const;

    std::string m_name;
    std::vector<Page> m_pages;
};
} // namespace glimmerpot::bake
