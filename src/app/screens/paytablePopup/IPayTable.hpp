#pragma once

namespace glimmerpot
{
/// The table of one machine in the paytable popup.
class IPayTable
{
public:
    /// Fills in every amount for the current bet.
    virtual void Init() = 0;

protected:
    ~IPayTable() = default;
};
} // namespace glimmerpot
