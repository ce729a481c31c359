#pragma once

#include "app/model/ReservedRecords.hpp"

namespace glimmerpot
{
/// No split test is running.
struct ABTestController
{
    static void InitTesting() {}
    static bool TryToRemove(const ABTestVO&) { return false; }
    static bool IsTestActive(const ABTestVO&) { return false; }
};
} // namespace glimmerpot
