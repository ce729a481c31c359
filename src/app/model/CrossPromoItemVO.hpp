#pragma once

#include "app/model/CrossPromoAppVO.hpp"

namespace glimmerpot
{
/// A promotion record with exactly the fields and stored form of `CrossPromoAppVO`. Nothing in the game reads or
/// writes it.
struct CrossPromoItemVO : CrossPromoAppVO
{
};
} // namespace glimmerpot
