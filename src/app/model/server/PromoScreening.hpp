#pragma once

#include "app/model/server/ServerCrossPromoItemVO.hpp"

/// What the game accepts of the promotions that a server lists.
namespace glimmerpot::PromoScreening
{
/// Two or more words of letters, digits and underscores, each beginning with a letter, joined by dots.
bool IsPackageName(std::string_view text);
/// An https address.
bool IsSafePicture(std::string_view url);
/// An https address, or one in the store's own scheme.
bool IsSafeLink(std::string_view url);

/// The items in their order, less those with a bad package name or a negative reward and less repeats of a package.
/// An unsafe link or picture is emptied.
std::vector<ServerCrossPromoItemVO> Screen(const std::vector<ServerCrossPromoItemVO>& items);
} // namespace glimmerpot::PromoScreening
