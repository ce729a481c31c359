#pragma once

#include "app/screens/PopupView.hpp"
#include "app/screens/options/TesterConsole.hpp"

namespace glimmerpot
{
/// A line to type a code into: the testers' way to the `TesterConsole`.
class ServiceKeyView : public PopupView
{
public:
    void Init(const ViewParams& initParams) override;
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): appears at once, without a popup's entrance.
    void FadeIn() override { ScreenView::FadeIn(); }

private:
    using Choice = std::function<void(const std::string& label)>;

    void Awake() override;
    void ShowMessage(const std::string& message);
    void OnSendButtonClick();
    void ListWords(const std::vector<std::string>& words);
    void ListOffers();
    /// Once in the popup's life, puts a button for each label in the popup, the first at the top and each next below.
    /// The offers' list, if asked for after the words', lies over it.
    void List(bool& listed, const std::vector<std::string>& labels, const Choice& onChoice);

    TesterConsole m_console;
    bool m_listedWords = false;
    bool m_listedOffers = false;
};
} // namespace glimmerpot
