#pragma once

#include "platform/scene/TypeMap.hpp"

#include <stdexcept>
#include <string>
#include <typeinfo>

/// The outside world of the running engine, by interface. The program chooses it; it is destroyed last, newest first.
namespace glimmerpot::Services
{
TypeMap& All();

/// `Services::Provide<IClock>(std::make_shared<SystemClock>())`
template <class Interface>
Interface& Provide(std::shared_ptr<Interface> service)
{
    return All().Put(std::move(service));
}

/// Null when this run has no such service.
template <class Interface>
Interface* Find()
{
    return All().Find<Interface>();
}

template <class Interface>
Interface& Get()
{
    Interface* service = Find<Interface>();
    if (!service)
        throw std::logic_error(std::string("no service provides ") + typeid(Interface).name());
    return *service;
}
} // namespace glimmerpot::Services
