#pragma once

namespace glimmerpot
{
struct BoughtGameProductVO;
struct UserProfileVo;

/// What a profile on this device may hold that an account's record, which other devices share, lacks, and that taking
/// the record must not lose: the purchases granted here, with the coins that they paid (a wheel's win included), and
/// the coins that this device's runs left owed.
class ProfileCarryOver
{
public:
    /// Adds to `newer` the purchases of `local` that it lacks, with their coins, and gives it the owed coins of
    /// `local`. Owed coins belong to the run that left them, which is paid on its own device: those of `newer` were
    /// another's.
    static void Into(UserProfileVo& newer, const UserProfileVo& local);

private:
    static void CarryPurchases(UserProfileVo& newer, const UserProfileVo& local);
    static void Credit(UserProfileVo& newer, const BoughtGameProductVO& purchase);
    static void CreditWheelWin(UserProfileVo& newer, const BoughtGameProductVO& same, std::int64_t credits);
    static void CarryTransactionIds(UserProfileVo& newer, const UserProfileVo& local);
};
} // namespace glimmerpot
