#pragma once

#include "platform/scene/Component.hpp"

#include <cstdint>

namespace glimmerpot
{
class PayTable;

/// One amount of a paytable, on the `Text` of its node: what "cells" of "symbol" pay, times "factor".
class PayTableWinText : public Component
{
public:
    void Fill(const PayTable& pays, std::int64_t bet);
    void SetValues(std::int64_t bet, float multiplier);

private:
    void Configure(const Attributes& attributes) override;

    int m_symbol = 0;
    int m_cells = 0;
    float m_factor = 1;
};
} // namespace glimmerpot
