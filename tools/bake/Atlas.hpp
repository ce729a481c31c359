#pragma once

#include "tools/bake/Page.hpp"

namespace glimmerpot::bake
{
/// The sprites of one art folder, packed into pages.
class Atlas
{
public:
    Atlas(std::string name, std::vector<BakedSprite> sprites);

    const std::vector<Page>& Pages() const { return m_pages; }

    /// Changes whenever any of the atlas's files would.
    std::string Fingerprint() const;

    /// Writes the pages and their index into `folder`.
    void Write(const Path& folder) const;

private:
    std::string Index() const;
    std::string PageFile(std::size_t index) const;

    std::string m_name;
    std::vector<Page> m_pages;
};
} // namespace glimmerpot::bake
