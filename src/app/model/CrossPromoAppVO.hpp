#pragma once

#include "platform/storage/JsonMapper.hpp"

namespace glimmerpot
{
/// The player's history with one promoted app, and what the server last said about it.
struct CrossPromoAppVO
{
    std::string _PackageName;
    std::string _UrlCustomLink;
    int _Impressions = 0;
    int _LastServerReward = 0; ///< In multiples of the hourly income.
    std::string _LastServerPictureURL;
    bool _IsRewarded = false;
    bool _InstallAccepted = false;
    int _Priority = 0;                          ///< Lower comes first.
    std::vector<std::string> _AllowedCountries; ///< Language names; empty means everywhere.

    void MapJson(JsonMapper& json)
    {
        json.Field("_PackageName", _PackageName);
        json.Field("_UrlCustomLink", _UrlCustomLink);
        json.Field("_Impressions", _Impressions);
        json.Field("_LastServerReward", _LastServerReward);
        json.Field("_LastServerPictureURL", _LastServerPictureURL);
        json.Field("_IsRewarded", _IsRewarded);
        json.Field("_InstallAccepted", _InstallAccepted);
        json.Field("_Priority", _Priority);
        json.Field("_AllowedCountries", _AllowedCountries);
    }
};
} // namespace glimmerpot
