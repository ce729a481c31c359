#pragma once

#include <cstdlib>

namespace glimmerpot
{
/// The soak tests are short in `./check`. GLIMMERPOT_SOAK=N makes them N times as long, and GLIMMERPOT_SEED=N
/// sends them down other roads.
inline int SoakSetting(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : 1;
}

inline int SoakRounds(int shortForm)
{
    return shortForm * SoakSetting("GLIMMERPOT_SOAK");
}

inline unsigned SoakSeed()
{
    return static_cast<unsigned>(SoakSetting("GLIMMERPOT_SEED"));
}
} // namespace glimmerpot
