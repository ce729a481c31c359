/*
 * Ties each member of a promotion record to a JSON key of the same name. `ServerConfingVO` carries
 * a list of these records, and `PromoScreening::Screen` drops those with a negative `Reward`.
 */
#pragma once

#include "platform/storage/JsonMapper.hpp"

namespace glimmerpot
{
/// One app that cross-promotion may promote.
struct ServerCrossPromoItemVO
{
    std::string PackageName;
    std::string AppId;
    int Reward = 0; ///< In hourly bonuses.
    std::string UrlPicture;
    std::string UrlCustomLink;
    int Priority = 0;
    int StartFromSession = 0;
    std::vector<std::string> AllowedCountries;
    int MaxImpressions = 0;

    void MapJson(JsonMapper& json)
    {
        // The key strings are the delivered format: changing one loses that field from
        // configurations already in use.
        json.Field("PackageName", PackageName);
        json.Field("AppId", AppId);
        json.Field("Reward", Reward);
        json.Field("UrlPicture", UrlPicture);
        json.Field("UrlCustomLink", UrlCustomLink);
        json.Field("Priority", Priority);
        json.Field("StartFromSession", StartFromSession);
        json.Field("AllowedCountries", AllowedCountries);
        json.Field("MaxImpressions", MaxImpressions);
    }
};
} // namespace glimmerpot
