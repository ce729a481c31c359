#pragma once

#include <string>

// The records of an advertising configuration that the server does not deliver at present.

namespace glimmerpot
{
struct AdSettingVO
{
    int Impresions = 2;
    int ImpresionsFailed = 3;
    std::string Id;
};

struct ServerAdsConfigVO
{
    int InterestialPlayerLevelEnabled = 10;
    int InterestialDelay = 90;
    int InterestialExitGame = 40;
    int InterestialBackButton = 50;
    int BannerSessionEnabled = 1;
    float BannerDelayFromStart = 0;
};
} // namespace glimmerpot
