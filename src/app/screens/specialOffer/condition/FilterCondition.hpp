#pragma once

#include <string>
#include <variant>
#include <vector>

namespace glimmerpot
{
/// Narrows the purchases that a ConditionProduct counts.
struct FilterCondition
{
    bool _Inclusive = true; ///< Whether the listed ids are the ones kept.
};

struct FilterConditionCategory : FilterCondition
{
    std::vector<std::string> _CategoriesIds;
};

struct FilterConditionProduct : FilterCondition
{
    std::vector<std::string> _GameProductIds;
};

using PurchaseFilter = std::variant<FilterConditionCategory, FilterConditionProduct>;
} // namespace glimmerpot
