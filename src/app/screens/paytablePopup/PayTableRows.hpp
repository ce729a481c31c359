#pragma once

#include "platform/scene/Component.hpp"

#include <cstdint>
#include <string>

namespace glimmerpot
{
class PayTable;

/// Lists all that "symbol" pays, the longest run first, in rows of the template "row" that lie "pitch" apart.
class PayTableRows : public Component
{
public:
    void Fill(const PayTable& pays, std::int64_t bet);

private:
    void Configure(const Attributes& attributes) override;

    int m_symbol = 0;
    float m_pitch = 23;
    std::string m_rowTemplate = "Paytables/Common/Row";
};
} // namespace glimmerpot
