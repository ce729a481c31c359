#pragma once

namespace glimmerpot
{
struct CheckUpdateVO;

/// Asks the player of an outdated build to update, and thanks them with coins once they have.
class CheckUpdateMediator
{
public:
    static constexpr const char* CHECK_UPDATE_ID = "CheckUpdateId";
    /// Seconds between two requests.
    static constexpr float CHECK_UPDATE_TIME = 7200;

    /// The record must outlive the mediator's use. Throws `std::logic_error` the second time.
    static void Init(CheckUpdateVO& checkUpdateVO);
    /// Throws `std::logic_error` before `Init`.
    static CheckUpdateMediator& Instance();

    /// Returns whether it asked.
    bool TryToShowUpdateUpdateVersionWindow(int appVersionRequired);
    void TryToShoRewardFromUpdate();

private:
    CheckUpdateVO* m_CheckUpdateVO = nullptr;
};
} // namespace glimmerpot
