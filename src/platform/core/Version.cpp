/*
 * Hands out the GLIMMERPOT_VERSION text as a view.
 */
#include "platform/core/Version.hpp"

namespace glimmerpot
{
std::string_view Version()
{
    return GLIMMERPOT_VERSION;
}
} // namespace glimmerpot
