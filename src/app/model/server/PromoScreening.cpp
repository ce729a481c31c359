/*
 * Filters cross-promotion items from the server before use. Screen drops an item with a bad
 * package name, a negative reward or a repeated package, and blanks links and pictures that do not
 * pass.
 */
#include "app/model/server/PromoScreening.hpp"

#include "External_Assets/Utils/extensions/ListExtensions.hpp"

#include <algorithm>

#include <utility>

namespace glimmerpot::PromoScreening
{
namespace
{
constexpr std::string_view LETTERS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view OTHER_WORD_CHARACTERS = "0123456789_";

bool IsAmong(char c, std::string_view set)
{
    return set.find(c) != std::string_view::npos;
}

bool HasScheme(std::string_view url, std::string_view scheme)
{
    const auto isVisibleAscii = [](char c) { return c > ' ' && c <= '~'; };
    // A bare scheme is refused, as are blanks, control characters and anything beyond ASCII.
    return url.size() > scheme.size() && url.starts_with(scheme) && std::ranges::all_of(url, isVisibleAscii);
}
} // namespace

bool IsPackageName(std::string_view text)
{
    // Starting with a dot makes the first character begin a word, so it must be a letter. "a.b1"
    // passes; "1a.b", "a..b", "a." and "ab" fail, and so does empty text.
    char previous = '.';
    for (const char c : text)
    {
        const bool beginsWord = std::exchange(previous, c) == '.';
        if (!IsAmong(c, LETTERS) && (beginsWord || (c != '.' && !IsAmong(c, OTHER_WORD_CHARACTERS))))
            return false;
    }
    return previous != '.' && IsAmong('.', text);
}

bool IsSafePicture(std::string_view url)
{
    return HasScheme(url, "https://");
}

bool IsSafeLink(std::string_view url)
{
    return IsSafePicture(url) || HasScheme(url, "market://");
}

std::vector<ServerCrossPromoItemVO> Screen(const std::vector<ServerCrossPromoItemVO>& items)
{
    std::vector<ServerCrossPromoItemVO> accepted;
    for (ServerCrossPromoItemVO item : items)
    {
        // The first item accepted for a package wins.
        if (!IsPackageName(item.PackageName) || item.Reward < 0 ||
            FindBy(accepted, &ServerCrossPromoItemVO::PackageName, item.PackageName))
            continue;
        // A refused address costs the item its link, not its place in the list.
        if (!IsSafeLink(item.UrlCustomLink))
            item.UrlCustomLink.clear();
        if (!IsSafePicture(item.UrlPicture))
            item.UrlPicture.clear();
        accepted.push_back(std::move(item));
    }
    return accepted;
}
} // namespace glimmerpot::PromoScreening
