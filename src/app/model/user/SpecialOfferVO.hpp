#pragma once

#include "platform/storage/JsonMapper.hpp"

namespace glimmerpot
{
/// How often one offer has been shown, over all sessions.
struct SpecialOfferVO
{
    std::string _SpecialOfferId;
    int _Impresions = 0;

    void MapJson(JsonMapper& json)
    {
        json.Field("_SpecialOfferId", _SpecialOfferId);
        json.Field("_Impresions", _Impresions);
    }
};
} // namespace glimmerpot
