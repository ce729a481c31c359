/*
 * Demangles a type's name and keeps what follows the last colon.
 */
#include "platform/core/TypeName.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace glimmerpot
{
std::string TypeName(const std::type_info& type)
{
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    // With no colon, npos + 1 wraps to 0 and keeps everything.
    return name.substr(name.rfind(':') + 1);
}
} // namespace glimmerpot
