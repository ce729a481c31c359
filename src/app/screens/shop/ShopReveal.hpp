#pragma once

/// The times of the shop's opening, in seconds from its start, which the header and the rows share.
namespace glimmerpot::ShopReveal
{
constexpr float WIDEN_AT = 0.5f;
constexpr float WIDEN_SECONDS = 0.5f;
constexpr float WIDEN_OVERSHOOT = 1.5f;
constexpr float COLUMNS_AT = 1.1f;
constexpr float COLUMN_SECONDS = 0.2f;
constexpr float COUNT_AT = 1.5f;
constexpr float BADGE_AT = 3.5f;
} // namespace glimmerpot::ShopReveal
